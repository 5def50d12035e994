/*
 * One pass places the chests, after checks that end it early when the terrain, the template or a
 * drawable item is missing. For each chest the items are drawn first, by a retry loop that weighs
 * them by rarity, then a dry spot, and only then is the chest object made and filled. All chests
 * share one panel, while each keeps its own list of stacks.
 */
#include "stations/RandomChestLootSystem.h"

#include <string>
#include <vector>

#include "items/StorageInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/data/Resources.h"
#include "platform/physics/Physics.h"
#include "stations/LootDraw.h"

namespace {

// The end is exclusive, so a rarity of 99 or more passes every roll and a rarity of 1 passes only
// a roll of 1.
constexpr int kRollEnd = 100;  // rolls run 1..99
constexpr float kAboveGround = 2;

// An item below rarity 1 loses to even the lowest roll; a database of nothing else would keep the
// drawing loop in start() running forever.
bool canBeDrawn(const Item& item) {
    return item.rarity >= 1;
}

// The chests' panel: the object tagged "Storage", shown or not (a closed panel is hidden).
engine::GameObject* chestPanel() {
    engine::GameObject* found = nullptr;
    engine::GameObject::forEachRoot([&](engine::GameObject& root) {
        root.visit(true, [&](engine::GameObject& g) {
            // Testing found first keeps the first match, even if the walk visits further objects.
            if (!found && g.compareTag("Storage")) found = &g;
            return !found;
        });
        return !found;
    });
    return found;
}

}  // namespace

void RandomChestLootSystem::start() {
    inventoryItemList = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    if (!terrain || !terrain->isValid() || !storageBox) {
        engine::Log::warning("RandomChestLootSystem: no terrain or no chest template; no chests placed");
        return;
    }
    if (!inventoryItemList || !loot::anyUsable(*inventoryItemList, canBeDrawn)) {
        engine::Log::warning(
            "RandomChestLootSystem: the item database has no item of rarity 1 or more; no chests placed");
        return;
    }
    engine::GameObject* panel = chestPanel();
    if (!panel)
        engine::Log::warning("RandomChestLootSystem: no object tagged \"Storage\"; the chests cannot open");
    while (counter < amountOfChest) {
        counter += 1;
        creatingItemsForChest = 0;
        // The upper bound is exclusive: 2 and 10 give 2 to 9 stacks.
        const int stacks = engine::Random::range(minItemInChest, maxItemInChest);
        std::vector<std::shared_ptr<Item>> chosen;
        while (creatingItemsForChest < stacks) {
            const std::shared_ptr<Item> drawn = loot::drawIndex(*inventoryItemList, randomItemNumber);
            const int roll = engine::Random::range(1, kRollEnd);
            // Rarity 30 passes rolls 1 to 30 and fails 31 to 99. A failed draw is not counted, so
            // the chest still reaches its number of stacks; the same item may be chosen twice.
            if (!drawn || drawn->rarity < roll) continue;
            chosen.push_back(drawn->getCopy());
            creatingItemsForChest += 1;
        }
        const engine::Vector2 spot = loot::drawDrySpot(*terrain, engine::Physics::waterLevel());
        const float height = loot::heightAt(*terrain, spot);

        engine::GameObject* chest = engine::instantiate(*storageBox, &transform());
        auto* storage = chest->getComponent<StorageInventory>();
        // Every chest comes from the same template, so the first one without storage ends the
        // whole pass.
        if (!storage) {
            engine::Log::warning("RandomChestLootSystem: the chest template carries no StorageInventory");
            engine::GameObject::destroy(chest);
            return;
        }
        chest->setName("Chest" + std::to_string(counter));
        storage->inventory = panel;
        for (const std::shared_ptr<Item>& item : chosen) {
            std::shared_ptr<Item> fresh = inventoryItemList->getItemByID(item->itemID);
            // A maxStack of 20 gives an amount from 1 to 19.
            fresh->itemValue = engine::Random::range(1, fresh->maxStack);
            storage->storageItems.push_back(std::move(fresh));
        }
        chest->transform().setLocalPosition({spot.x, height + kAboveGround, spot.y});
    }
}
