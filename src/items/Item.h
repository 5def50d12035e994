#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "items/ItemAttribute.h"
#include "items/ItemType.h"
#include "platform/data/AssetRef.h"
#include "platform/data/Json.h"

// Everything the player can carry. Live items are held as std::shared_ptr<Item> and compared by
// identity; the fields below are also the members of the stored records, in this order.
class Item {
public:
    std::string itemName;
    int32_t itemID = 0;
    std::string itemDesc;
    engine::AssetRef itemIcon;
    engine::AssetRef itemModel;
    int32_t itemValue = 1;
    ItemType itemType = ItemType::None;
    float itemWeight = 0;
    int32_t maxStack = 1;
    int32_t indexItemInList = 999;
    int32_t rarity = 0;
    SharedItemAttributes itemAttributes = std::make_shared<std::vector<ItemAttribute>>();

    Item() = default;
    // Takes `itemAttributes` over as it is (shared, not copied); amount 1, not placed in a list.
    Item(std::string itemName, int32_t itemID, std::string itemDesc, engine::AssetRef itemIcon,
         engine::AssetRef itemModel, int32_t maxStack, ItemType itemType,
         SharedItemAttributes itemAttributes);

    // Returns a new record with this one's values; icon, model and the attribute list are shared.
    std::shared_ptr<Item> getCopy() const;
    // How a log line names the item: "Wood" (id 45), or id 45 alone when it has no name (a stored
    // entry that gave only its id).
    std::string logName() const;
};
ENGINE_JSON_FIELDS(Item, itemName, itemID, itemDesc, itemIcon, itemModel, itemValue, itemType, itemWeight,
                   maxStack, indexItemInList, rarity, itemAttributes)
