#pragma once
#include "platform/core/Math.h"

namespace engine {

// The look of the world around the objects: the sun, the ambient light, the sky, the fog and the
// sea. Scenes set these when they are built (the default is the island's warm afternoon).
struct RenderSettings {
    Vector3 sunDirection{-0.45f, -0.75f, 0.5f};  // the way the light travels
    Color sunColor{0.86f, 0.8f, 0.68f, 1};
    Color ambientColor{0.38f, 0.42f, 0.48f, 1};
    Color skyHorizon{0.953f, 0.851f, 0.694f, 1};  // #F3D9B1
    Color skyZenith{0.498f, 0.702f, 0.835f, 1};   // #7FB3D5
    float fogStart = 60;                          // metres; fog reaches the sky colour at the draw distance
    bool drawSea = false;
    float seaLevel = 0;
    Color seaShallow{0.247f, 0.655f, 0.710f, 1};  // #3FA7B5
    Color seaDeep{0.106f, 0.310f, 0.447f, 1};     // #1B4F72
    bool drawSky = false;                         // off: the frame is cleared to skyHorizon

    // The settings in effect (one set for the running game).
    static RenderSettings& current();
    // Back to the defaults (a scene without a world: no sky, no sea).
    static void reset();
};

}  // namespace engine
