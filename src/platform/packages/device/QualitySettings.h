#pragma once

namespace engine {

// The rendering quality level, 0 (fastest) to kMaxLevel (finest); 1 until set. The desktop
// renderer reads it every frame (RenderQuality); the headless console only keeps it.
class QualitySettings {
public:
    static constexpr int kMaxLevel = 5;

    static int level();
    // Sets the level; a level outside 0..kMaxLevel is logged and clamped into the range.
    static void setLevel(int level);
    // Back to level 1.
    static void reset();
};

}  // namespace engine
