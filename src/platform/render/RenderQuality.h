#pragma once

namespace engine {

// What a quality level (QualitySettings, 0 fastest .. 5 finest) switches in the renderer.
struct RenderQuality {
    float drawDistance = 150;  // metres; objects and terrain chunks beyond are not drawn
    bool shadows = false;      // the sun's shadow map
    int shadowMapSize = 0;     // texels a side when shadows are on
    float renderScale = 1;     // the world is drawn at this fraction of the window size
    float terrainDetail = 1;   // 1: full terrain detail near the camera; lower: coarser sooner
    bool lightEachPixel = true;  // off: meshes with normals are lit at their vertices (no shadows)

    // The settings of a level; a level outside 0..5 is clamped.
    static RenderQuality forLevel(int level);
    // The settings of the level the device settings hold now.
    static RenderQuality current();
};

}  // namespace engine
