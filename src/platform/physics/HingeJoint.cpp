#include "platform/physics/HingeJoint.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* HingeJoint::body() const {
    return gameObject() ? gameObject()->getComponent<Rigidbody>() : nullptr;
}

float HingeJoint::angle() const {
    return PhysicsWorld::current().hingeAngle(this);
}

void HingeJoint::awake() {
    if (!body()) gameObject()->addComponent<Rigidbody>();
}

void HingeJoint::onEnable() {
    PhysicsWorld::current().add(this);
}

void HingeJoint::onDisable() {
    PhysicsWorld::current().remove(this);
}

}  // namespace engine
