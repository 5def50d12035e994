/*
 * Builds item records, copies them and names them for the log.
 */
#include "items/Item.h"

#include <utility>

#include "items/ItemData.h"

// Amount, weight, rarity and list index are not parameters and keep the header's defaults: 1, 0, 0
// and 999.
Item::Item(std::string itemName, int32_t itemID, std::string itemDesc, engine::AssetRef itemIcon,
           engine::AssetRef itemModel, int32_t maxStack, ItemType itemType,
           SharedItemAttributes itemAttributes)
    : itemName(std::move(itemName)),
      itemID(itemID),
      itemDesc(std::move(itemDesc)),
      itemIcon(std::move(itemIcon)),
      itemModel(std::move(itemModel)),
      itemType(itemType),
      maxStack(maxStack),
      itemAttributes(std::move(itemAttributes)) {}

std::shared_ptr<Item> Item::getCopy() const {
    // The memberwise copy shares the attribute list, so editing an attribute through one item
    // shows in the other, while amounts stay separate.
    return std::make_shared<Item>(*this);
}

std::string Item::logName() const {
    const std::string id = "id " + std::to_string(itemID);
    return itemName.empty() ? id : "\"" + itemName + "\" (" + id + ")";
}

std::shared_ptr<ItemData> ItemData::getCopy() const {
    return std::make_shared<ItemData>(*this);
}
