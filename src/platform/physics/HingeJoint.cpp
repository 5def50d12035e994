/*
 * Enters a hinge into the physics world while it is enabled and reads its angle back from there;
 * the constraint itself is built by the world, at its next step.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* HingeJoint::body() const {
    return gameObject() ? gameObject()->getComponent<Rigidbody>() : nullptr;
}

float HingeJoint::angle() const {
    const PhysicsWorld* world = PhysicsWorld::find();
    return world ? world->hingeAngle(this) : 0.0f;
}

void HingeJoint::awake() {
    if (!body()) gameObject()->addComponent<Rigidbody>();
}

void HingeJoint::onEnable() {
    PhysicsWorld::current().add(this);
}

void HingeJoint::onDisable() {
    if (PhysicsWorld* world = PhysicsWorld::find()) world->remove(this);
}

}  // namespace engine
