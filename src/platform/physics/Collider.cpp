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
    PhysicsWorld::current().remove(this);
}

void Collider::onDestroy() {
    PhysicsWorld::current().forget(this);
}

}  // namespace engine
