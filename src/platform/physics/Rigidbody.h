#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// How addForce applies its vector: Force over the next physics step (scaled by the step time and
// divided by mass), Impulse at once (divided by mass).
enum class ForceMode { Force, Impulse };

// A body moved by the physics step: while it is not kinematic, gravity (when used) and the forces
// added to it change its velocity, and the velocity moves its object, every physics step of game
// time. A kinematic body is moved by the scene only. Bodies do not collide with each other; they
// rest on the ground when a ground height is set (Physics::setGroundHeight).
class Rigidbody : public Component {
public:
    float mass = 1;
    // Fraction of the velocity lost per second (0 keeps it).
    float drag = 0;
    bool isKinematic = false;
    bool useGravity = true;
    Vector3 velocity{};

    // Adds `force` as `mode` says; a kinematic body ignores it. A mass of 0 or less counts as 1.
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // The force added with ForceMode::Force since the last physics step.
    Vector3 pendingForce() const { return pendingForce_; }

    void onEnable() override;

private:
    friend class PhysicsWorld;
    Vector3 pendingForce_{};
};

}  // namespace engine
