#pragma once
#include <cstdint>
#include <memory>

#include "items/ItemDataBaseList.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/HeightField.h"
#include "platform/core/Prefab.h"

// Scatters `amountOfChest` loot chests over the terrain when it starts. Each chest is a storage
// box made from `storageBox` whose panel is the object tagged "Storage"; it holds from
// `minItemInChest` to `maxItemInChest` - 1 stacks, each entry drawn again until its rarity passes a
// roll of 1..99, with an amount from 1 to below the item's maxStack. A chest stands 2 units above
// the terrain at a random spot on land 5 units inside its edges, under this object (which stands at the
// terrain's origin), named "Chest1", "Chest2", ... in the order placed.
class RandomChestLootSystem : public engine::Behaviour {
public:
    static constexpr engine::TypeName<RandomChestLootSystem> kTypeName{"RandomChestLootSystem"};

    int32_t amountOfChest = 10;
    int32_t minItemInChest = 2;
    int32_t maxItemInChest = 10;
    std::shared_ptr<engine::Prefab> storageBox;
    std::shared_ptr<const engine::HeightField> terrain;
    int32_t counter = 0;                // chests placed so far
    int32_t creatingItemsForChest = 0;  // stacks chosen for the chest being filled
    int32_t randomItemNumber = 0;       // the database index drawn last
    static inline engine::ClassWide<std::shared_ptr<ItemDataBaseList>> inventoryItemList;

    // One scatter pass. A database without any entry of rarity 1 or more (or no terrain, or no
    // template carrying a StorageInventory) places nothing, logged once.
    void start() override;
};
