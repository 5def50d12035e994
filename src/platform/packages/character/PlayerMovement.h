#pragma once
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Mover.h"

namespace engine {

class Collider;
class Joystick;
class RunButton;
class TouchButton;

// The player's character controller. Each frame it walks by the direction given to move() that
// frame, else by the walking joystick while that is held, relative to the way the player faces: at
// `speed` units per second of game time, `runSpeed` while running (which costs the player's
// stamina; out of stamina it walks), `swimSpeed` in water deeper than `swimDepth`, where the player
// floats at the surface. On the ground (Physics::groundHeight) it follows the terrain, climbs steps
// up to `stepHeight` and slopes up to `maxSlope` degrees, falls and jumps under gravity, and slides
// along the solid colliders it meets (the player's own are skipped). Without any ground it moves
// level.
class PlayerMovement : public Mover {
public:
    static constexpr TypeName<PlayerMovement> kTypeName{"PlayerMovement"};

    float speed = 5;
    float runSpeed = 8.5f;
    float swimSpeed = 3;
    float jumpSpeed = 5;
    float radius = 0.4f;
    float height = 1.8f;
    float stepHeight = 0.45f;
    float maxSlope = 46;
    // Height of the water's surface, and the depth from which the player swims.
    float waterLevel = 0;
    float swimDepth = 1.3f;
    // How deep the feet hang while swimming.
    float floatDepth = 1.2f;
    float runStaminaPerSecond = 8;
    Ref<Joystick> joystick;
    // While the run button is held or latched on, the player runs; a press of the jump button jumps.
    Ref<RunButton> runButton;
    Ref<TouchButton> jumpButton;

    // Moves this frame by `direction`: x to the right, y forward; longer than 1 counts as 1.
    void move(Vector2 direction) { wanted_ = direction, hasWanted_ = true; }
    // Runs (or stops running) from the next frame on.
    void setRunning(bool running) { running_ = running; }
    bool isRunning() const { return running_; }
    // Jumps at the next frame when the player stands on the ground.
    void jump() { jumpWanted_ = true; }
    // Puts the player at `position` at once (on the ground or the water if that is higher).
    void teleport(Vector3 position);
    // The distance moved in the last frame, in world space.
    Vector3 lastMotion() const { return lastMotion_; }
    bool isGrounded() const { return grounded_; }
    bool isSwimming() const { return swimming_; }
    // The solid collider that stopped or turned the last frame's motion, nullptr if none.
    Collider* lastBlocker() const { return blocker_.get(); }
    // True when the last frame's motion was held back (by a collider or a slope too steep).
    bool wasBlocked() const { return blocked_; }

    void update() override;

private:
    Vector3 slide(Vector3 from, Vector3 motion);
    float standingHeight(Vector3 at, float ground) const;

    Vector2 wanted_;
    bool hasWanted_ = false;
    bool running_ = false;
    bool jumpWanted_ = false;
    bool grounded_ = false;
    bool swimming_ = false;
    bool blocked_ = false;
    float verticalSpeed_ = 0;
    Vector3 lastMotion_{};
    Ref<Collider> blocker_;
};

}  // namespace engine
