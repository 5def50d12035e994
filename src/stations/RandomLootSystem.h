#pragma once
#include <cstdint>
#include <memory>

#include "items/ItemDataBaseList.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/HeightField.h"

// Scatters `amountOfLoot` ground items over the terrain when it starts: each a random database
// entry with a model (never the first or the last entry), at a random spot on land 5 units inside
// the terrain's edges, on the ground there. The object stands at the terrain's origin.
class RandomLootSystem : public engine::Behaviour {
public:
    static constexpr engine::TypeName<RandomLootSystem> kTypeName{"RandomLootSystem"};

    int32_t amountOfLoot = 10;
    int32_t counter = 0;  // ground items placed so far
    std::shared_ptr<const engine::HeightField> terrain;
    static inline engine::ClassWide<std::shared_ptr<ItemDataBaseList>> inventoryItemList;

    // One scatter pass. A draw without a model is drawn again; a database without any entry that
    // has one (or no terrain) places nothing, logged once.
    void start() override;
};
