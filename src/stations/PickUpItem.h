#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// A ground item: the object stands for `item`, which a pick-up puts into the inventory. An object
// carrying a resource tag ("Apple", "Coconut", "Fiber", "metal", "Stone", "Wood", "Screw") trades
// its `item` for a fresh database record of that resource 2 s after it starts.
class PickUpItem : public engine::Behaviour {
public:
    static constexpr engine::TypeName<PickUpItem> kTypeName{"PickUpItem"};

    // Registers InilizeItems and Test_Pickup as operations reachable by name.
    PickUpItem();

    std::shared_ptr<Item> item;

    // Schedules InilizeItems 2 s later.
    void start() override;
    // Under a resource tag: `item` := a fresh copy of that id from the controller's item database.
    // Any other tag keeps `item`; an id the database lacks keeps it too (logged).
    void InilizeItems();
    // Hands `item` and this object to GameController::additeminventoryforPickup, which takes the
    // object away once the item is in the backpack; without a controller nothing changes (logged).
    void Test_Pickup();

    // Returns the item id a resource tag stands for; nullopt for any other tag.
    static std::optional<int> itemForTag(std::string_view tag);

    // Creates an untagged ground item named after `item` and holding it, at world `position` under
    // `parent`: an instance of the item's model when the resources hold one, else a plain object.
    // Either way it gets a sphere collider when it has none, so the player's pick-up trigger sees it.
    static engine::GameObject* spawn(std::shared_ptr<Item> item, engine::Vector3 position,
                                     engine::Transform* parent = nullptr);

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<PickUpItem>& classOperations();
};
