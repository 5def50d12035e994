#pragma once
#include "platform/core/Math.h"
#include "platform/physics/Mover.h"

namespace engine {

class Joystick;

// Walks the player: each frame it moves by the direction given to move() that frame, else by the
// walking joystick while that is held, at `speed` units per second of game time, relative to the
// way the player faces. With a ground height set (Physics::setGroundHeight) it stays on the ground.
class PlayerMovement : public Mover {
public:
    float speed = 5;
    Ref<Joystick> joystick;

    // Moves this frame by `direction`: x to the right, y forward; longer than 1 counts as 1.
    void move(Vector2 direction) { wanted_ = direction, hasWanted_ = true; }
    // Puts the player at `position` at once.
    void teleport(Vector3 position);
    // The distance moved in the last frame, in world space.
    Vector3 lastMotion() const { return lastMotion_; }

    void update() override;

private:
    Vector2 wanted_;
    bool hasWanted_ = false;
    Vector3 lastMotion_{};
};

}  // namespace engine
