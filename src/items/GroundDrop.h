#pragma once
#include <functional>
#include <memory>

#include "items/Item.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

// Puts an item back into the world as an object the player can pick up. The ground items and their
// pick-up live above the item layer, so the scene that has them installs `spawn`.
struct GroundDrop {
    // Makes the ground object holding `item` at world `position` and returns it.
    using Spawn = std::function<engine::GameObject*(std::shared_ptr<Item>, engine::Vector3)>;
    static inline engine::ClassWide<Spawn> spawn;

    // Drops `item` at `position` through `spawn`; without one the item stays where it is and this
    // returns nullptr (logged).
    static engine::GameObject* drop(std::shared_ptr<Item> item, engine::Vector3 position);
};
