#pragma once
#include <vector>

#include "items/ItemAttribute.h"
#include "platform/data/Json.h"

// A data asset listing attributes; the game keeps it for its data, no rule uses it.
class ItemAttributeList {
public:
    std::vector<ItemAttribute> itemAttributeList;
};
ENGINE_JSON_FIELDS(ItemAttributeList, itemAttributeList)
