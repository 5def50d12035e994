#pragma once
#include "platform/core/Math.h"

namespace engine {

// The size of the game's window (or the headless screen) in pixels; 1280x720 until a backend sets it.
class Screen {
public:
    static int width();
    static int height();
    static Vector2 size() { return {static_cast<float>(width()), static_cast<float>(height())}; }
    // Sets the pixel size; sizes below 1 become 1.
    static void setSize(int width, int height);
};

}  // namespace engine
