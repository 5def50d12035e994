/*
 * Follows the connected body by copying its position, plus the offset taken in connect(), in each
 * late update.
 */
#include "gameplay/TowJoint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

void TowJoint::connect(engine::Rigidbody* body) {
    connected_ = body;
    offset_ = body ? transform().position() - body->transform().position() : engine::Vector3{};
}

void TowJoint::lateUpdate() {
    engine::Rigidbody* body = connected_.get();
    if (!body) return;
    transform().setPosition(body->transform().position() + offset_);
    // An object without a rigidbody of its own still follows by position.
    if (auto* own = gameObject()->getComponent<engine::Rigidbody>()) own->velocity = body->velocity;
}
