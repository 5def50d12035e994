/*
 * Links a collider's enabling, disabling and destruction to the engine's physics world; only
 * enabling may create that world, so a collider being torn down never brings one to life.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject() ? gameObject()->getComponentInParent<Rigidbody>() : nullptr;
}

void Collider::onEnable() {
    PhysicsWorld::current().add(this);
}

void Collider::onDisable() {
    if (PhysicsWorld* world = PhysicsWorld::find()) world->remove(this);
}

void Collider::onDestroy() {
    if (PhysicsWorld* world = PhysicsWorld::find()) world->forget(this);
}

}  // namespace engine
