/*
 * Keeps the last stick positions it was given, shared by the whole program, until setSticks
 * replaces them.
 */
#include "platform/input/Gamepad.h"

namespace engine {
namespace {
Vector2 left_, right_;
}  // namespace

Vector2 Gamepad::leftStick() {
    return left_;
}

Vector2 Gamepad::rightStick() {
    return right_;
}

void Gamepad::setSticks(Vector2 left, Vector2 right) {
    left_ = left;
    right_ = right;
}

}  // namespace engine
