#pragma once
#include "platform/core/Math.h"

namespace engine {

// The sticks of the game controller in use, as the desktop backend last read them (x right, y up,
// each axis -1..1, zero inside the dead zone; zero without a controller). Its buttons arrive as
// keys through Input.
class Gamepad {
public:
    static Vector2 leftStick();
    static Vector2 rightStick();
    static void setSticks(Vector2 left, Vector2 right);
};

}  // namespace engine
