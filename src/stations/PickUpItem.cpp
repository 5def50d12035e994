/*
 * Lets an object on the ground carry an item and hand it to the scene's GroundPickUp. Tagged
 * resources get their item from a fixed tag table and the database shortly after start, while
 * spawned ones receive it directly from the caller. Both paths end in the same `item` field, which
 * Test_Pickup passes on together with the object.
 */
#include "stations/PickUpItem.h"

#include <array>
#include <string>
#include <utility>

#include "gameplay/GroundPickUp.h"
#include "items/ItemDataBaseList.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/data/Resources.h"
#include "platform/physics/Collider.h"

namespace {

struct ResourceTag {
    std::string_view tag;
    int itemId;
};

// "Screw" hands out item 48 as it always has; the island's screws are untagged and hold item 49.
constexpr std::array<ResourceTag, 7> kResourceTags{{
    {"Apple", 36},
    {"Coconut", 37},
    {"Fiber", 38},
    {"metal", 40},
    {"Stone", 43},
    {"Wood", 45},
    {"Screw", 48},
}};

constexpr float kGroundItemRadius = 0.3f;

// The ground pick-up of the scene `object` is in, nullptr when it has none.
GroundPickUp* groundPickUpOf(const engine::GameObject& object) {
    engine::Scene* scene = object.scene();
    return scene ? scene->part<GroundPickUp>() : nullptr;
}

// The item database of `object`'s scene, else the built-in one.
std::shared_ptr<ItemDataBaseList> itemDatabase(const engine::GameObject& object) {
    // Falls back to the built-in database both when there is no GroundPickUp and when it has no
    // database.
    if (GroundPickUp* ground = groundPickUpOf(object))
        if (std::shared_ptr<ItemDataBaseList> database = ground->groundItemDatabase()) return database;
    return engine::Resources::load<ItemDataBaseList>("ItemDatabase");
}

}  // namespace

const engine::ClassOperations<PickUpItem>& PickUpItem::classOperations() {
    using Ops = engine::ClassOperations<PickUpItem>;
    static const Ops ops{
        Ops::op("InilizeItems", &PickUpItem::InilizeItems),
        Ops::op("Test_Pickup", &PickUpItem::Test_Pickup),
    };
    return ops;
}

PickUpItem::PickUpItem() {
    bindOperations(classOperations());
}

void PickUpItem::start() {
    invoke("InilizeItems", 2.0f);
}

std::optional<int> PickUpItem::itemForTag(std::string_view tag) {
    // The match is exact and case-sensitive: "metal" gives 40, while "Metal" gives nullopt.
    for (const ResourceTag& entry : kResourceTags)
        if (entry.tag == tag) return entry.itemId;
    return std::nullopt;
}

void PickUpItem::InilizeItems() {
    const std::optional<int> id = itemForTag(gameObject()->tag());
    // Untagged objects leave here, which is how spawned items keep the item they were given.
    if (!id) return;
    const std::shared_ptr<ItemDataBaseList> database = itemDatabase(*gameObject());
    std::shared_ptr<Item> fresh = database ? database->getItemByID(*id) : nullptr;
    if (!fresh) {
        engine::Log::warning("PickUpItem: the item database has no item " + std::to_string(*id) + " for \"" +
                             gameObject()->name() + "\"; it keeps what it holds");
        return;
    }
    // Replaced only after the lookup succeeded, so a failed one never clears the old item.
    item = std::move(fresh);
}

void PickUpItem::Test_Pickup() {
    GroundPickUp* ground = groundPickUpOf(*gameObject());
    if (!ground) {
        engine::Log::warning("PickUpItem: no game controller; \"" + gameObject()->name() + "\" stays");
        return;
    }
    ground->pickUp(item, *gameObject());
}

engine::GameObject* PickUpItem::spawn(std::shared_ptr<Item> item, engine::Vector3 position,
                                      engine::Transform* parent) {
    // The name is copied out here because `item` is moved away at the end; a null item yields an
    // object named "Item".
    const std::string name = item ? item->itemName : std::string("Item");
    engine::GameObject* ground = nullptr;
    if (item && !item->itemModel.path.empty() && engine::Resources::exists(item->itemModel.path))
        if (auto model = engine::Resources::load<engine::Prefab>(item->itemModel.path)) {
            ground = engine::instantiate(*model, parent);
            // Named after its item, as the pick-up, the console and the scenes know it.
            ground->setName(name);
        }
    // Reached with no object when the item is null, its model path is empty or unknown, or the
    // prefab fails to load.
    if (!ground) ground = engine::GameObject::create(name, parent);
    if (!ground->getComponentInChildren<engine::Collider>(true))
        engine::addSphereCollider(ground, kGroundItemRadius);
    // Clears any tag the model brought along. A model tagged "Wood", for example, would otherwise
    // have its item replaced by a fresh item 45 when InilizeItems runs.
    ground->setTag("Untagged");
    // Set after parenting, so the parent's own placement does not shift the requested position.
    ground->transform().setPosition(position);
    ground->addComponent<PickUpItem>()->item = std::move(item);
    return ground;
}
