#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "items/Item.h"
#include "platform/data/Json.h"

// A list of items: the item database ("ItemDatabase") and the two staging lists of the stored
// records ("InventoryStorage", "PlayerStorage").
class ItemDataBaseList {
public:
    std::vector<std::shared_ptr<Item>> itemList;

    // Returns a fresh copy of the first entry with `id`, or nullptr; the entries stay untouched.
    std::shared_ptr<Item> getItemByID(int32_t id) const;
};
ENGINE_JSON_FIELDS(ItemDataBaseList, itemList)
