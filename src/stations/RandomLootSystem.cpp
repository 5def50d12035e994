/*
 * Each turn of the loop draws an item and a spot together, and a draw that cannot be used is taken
 * back from the count. The checks before the loop matter because it has no other way out when no
 * entry has a model.
 */
#include "stations/RandomLootSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/physics/Physics.h"
#include "stations/LootDraw.h"
#include "stations/PickUpItem.h"

namespace {

bool hasModel(const Item& item) {
    return !item.itemModel.path.empty();
}

}  // namespace

void RandomLootSystem::start() {
    inventoryItemList = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    if (!terrain || !terrain->isValid()) {
        engine::Log::warning("RandomLootSystem: no terrain to scatter loot on; none placed");
        return;
    }
    if (!inventoryItemList || !loot::anyUsable(*inventoryItemList, hasModel)) {
        engine::Log::warning(
            "RandomLootSystem: the item database has no item with a model to scatter; none placed");
        return;
    }
    // The counter is a member that is not reset here, so it limits the total over repeated starts.
    while (counter < amountOfLoot) {
        counter += 1;
        int index = 0;
        const std::shared_ptr<Item> drawn = loot::drawIndex(*inventoryItemList, index);
        const engine::Vector2 spot = loot::drawDrySpot(*terrain, engine::Physics::waterLevel());
        if (!drawn || !hasModel(*drawn)) {
            // Undoes the increment above, so that a rejected draw does not cost one of the items.
            counter -= 1;
            continue;
        }
        engine::GameObject* ground = PickUpItem::spawn(drawn->getCopy(), {}, &transform());
        // On the ground under the spot: the scatter's own height is the terrain's origin height.
        const float height = loot::surfaceAt(*terrain, spot) - transform().position().y;
        // The position is relative to this object: with the surface at 12 and the object at height
        // 5, the local height is 7. The spot's y is the ground's z.
        ground->transform().setLocalPosition({spot.x, height, spot.y});
    }
}
