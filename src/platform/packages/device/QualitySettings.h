#pragma once
#include <string>

namespace engine {

// What the renderer draws at a quality level.
struct QualityProfile {
    std::string name;          // "Fast", "Simple", "Good", "Beautiful", "Fantastic"
    bool shadows = false;      // the sun casts shadows
    int shadowMapSize = 0;     // texels a side of the shadow map (0 without shadows)
    float drawDistance = 0;    // metres beyond which nothing is drawn (the fog closes in before it)
    float renderScale = 1;     // the 3D view's resolution as a fraction of the window's
    int msaaSamples = 0;       // multisampling of the 3D view (0 = off)
    bool postEffects = false;  // the post pass (colour grading, bloom) runs
};

// The rendering quality level, 0 (fastest) to kMaxLevel (finest); 1 until set. The desktop
// renderer reads the current profile every frame; the headless console only keeps the level.
class QualitySettings {
public:
    static constexpr int kMaxLevel = 5;

    static int level();
    // Sets the level; a level outside 0..kMaxLevel is logged and clamped into the range.
    static void setLevel(int level);
    // Back to level 1.
    static void reset();

    // The profile of `level` (clamped into 0..kMaxLevel; 0 draws as 1), each level finer than the
    // one below it.
    static QualityProfile profile(int level);
    // The profile of the current level.
    static QualityProfile current() { return profile(level()); }
};

}  // namespace engine
