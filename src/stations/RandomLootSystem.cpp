#include "stations/RandomLootSystem.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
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
    while (counter < amountOfLoot) {
        counter += 1;
        int index = 0;
        const std::shared_ptr<Item> drawn = loot::drawIndex(*inventoryItemList, index);
        const engine::Vector2 spot = loot::drawSpot(*terrain);
        if (!drawn || !hasModel(*drawn)) {
            counter -= 1;
            continue;
        }
        engine::GameObject* ground = PickUpItem::spawn(drawn->getCopy(), {}, &transform());
        ground->transform().setLocalPosition({spot.x, 0, spot.y});
    }
}
