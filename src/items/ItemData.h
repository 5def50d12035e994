#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemAttribute.h"
#include "items/ItemType.h"
#include "platform/data/Json.h"

// An item record without icon and model; the game keeps it for its data, no rule uses it.
class ItemData {
public:
    std::string itemName;
    int32_t itemID = 0;
    std::string itemDesc;
    int32_t itemValue = 1;
    ItemType itemType = ItemType::None;
    float itemWeight = 0;
    int32_t maxStack = 1;
    int32_t indexItemInList = 999;
    int32_t rarity = 0;
    SharedItemAttributes itemAttributes = std::make_shared<std::vector<ItemAttribute>>();

    // Returns a new record with this one's values; the attribute list is shared.
    std::shared_ptr<ItemData> getCopy() const;
};
ENGINE_JSON_FIELDS(ItemData, itemName, itemID, itemDesc, itemValue, itemType, itemWeight, maxStack,
                   indexItemInList, rarity, itemAttributes)
