#include "platform/physics/Mover.h"

#include "platform/physics/PhysicsWorld.h"

namespace engine {

// A world made later sorts its movers out at its first step, so a mover alone makes no world.
void Mover::onEnable() {
    if (PhysicsWorld* world = PhysicsWorld::find()) world->moversChanged();
}

void Mover::onDisable() {
    if (PhysicsWorld* world = PhysicsWorld::find()) world->moversChanged();
}

}  // namespace engine
