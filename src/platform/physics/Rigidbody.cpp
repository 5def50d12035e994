/*
 * Applies impulses to velocity at once, sums other forces for later, and joins or leaves the
 * physics world on enable and disable.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::addForce(Vector3 force, ForceMode mode) {
    if (isKinematic) return;
    if (mode == ForceMode::Impulse) {
        velocity += force / (mass > 0 ? mass : 1.0f);
    } else {
        pendingForce_ += force;
    }
}

void Rigidbody::onEnable() {
    PhysicsWorld::current().add(this);
}

void Rigidbody::onDisable() {
    if (PhysicsWorld* world = PhysicsWorld::find()) world->remove(this);
}

}  // namespace engine
