#include "platform/physics/Mover.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

void Mover::onEnable() {
    PhysicsWorld::current().moversChanged();
}

void Mover::onDisable() {
    PhysicsWorld::current().moversChanged();
}

}  // namespace engine
