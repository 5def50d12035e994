/*
 * Builds the chain at start by walking the children in order and joining each one to the body
 * before it.
 */
#include "world/Ropes.h"

#include "platform/core/GameObject.h"
#include "platform/physics/HingeJoint.h"

void Ropes::start() {
    engine::Rigidbody* anchor = gameObject()->getComponent<engine::Rigidbody>();
    if (!anchor) anchor = gameObject()->addComponent<engine::Rigidbody>();
    // Kinematic, so the rope's pull does not move the anchor.
    anchor->isKinematic = true;
    RBody = anchor;
    engine::Rigidbody* previous = anchor;
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::GameObject* child = transform().getChild(i)->gameObject();
        auto* joint = child->addComponent<engine::HingeJoint>();
        // The joint brings a body when its object is awake; an inactive child gets one now.
        engine::Rigidbody* body = child->getComponent<engine::Rigidbody>();
        if (!body) body = child->addComponent<engine::Rigidbody>();
        joint->connectedBody = previous;
        joint->useSpring = true;
        joint->enableCollision = true;
        // The next child hangs from this body; with three children the links are anchor-0, 0-1 and
        // 1-2.
        previous = body;
    }
}
