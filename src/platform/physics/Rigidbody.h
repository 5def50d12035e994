#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// How addForce applies its vector: Force over the next physics step (scaled by the step time and
// divided by mass), Impulse at once (divided by mass).
enum class ForceMode { Force, Impulse };

// A body moved by the physics step: while it is not kinematic, gravity (when used), the forces
// added to it and its contacts change its velocity, and the velocity moves its object, every fixed
// physics step of game time. Its shape is made of the solid colliders on its object and below it.
// A kinematic body is moved by the scene only; moving bodies push the bodies they meet. Bodies rest
// on the terrain, on static colliders and, when a ground height is set (Physics::setGroundHeight),
// never sink below that height.
class Rigidbody : public Component {
public:
    static constexpr TypeName<Rigidbody> kTypeName{"Rigidbody"};

    float mass = 1;
    // Fraction of the velocity lost per second (0 keeps it).
    float drag = 0;
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;
    // Keeps the body upright: contacts and forces never turn it.
    bool freezeRotation = false;
    Vector3 velocity{};
    // Radians per second about each world axis.
    Vector3 angularVelocity{};
    // Whether the body floats in water (Physics::setWaterLevel), as wood does.
    bool floats = true;

    // Adds `force` as `mode` says; a kinematic body ignores it. A mass of 0 or less counts as 1.
    void addForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // The force added with ForceMode::Force since the last physics step.
    Vector3 pendingForce() const { return pendingForce_; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    Vector3 pendingForce_{};
};

}  // namespace engine
