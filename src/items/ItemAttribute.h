#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Json.h"

// A named integer effect of an item ("Health", "Mana", "Armor", "Damage", "Slots").
class ItemAttribute {
public:
    std::string attributeName;
    int32_t attributeValue = 0;

    ItemAttribute() = default;
    ItemAttribute(std::string attributeName, int32_t attributeValue)
        : attributeName(std::move(attributeName)), attributeValue(attributeValue) {}

    bool operator==(const ItemAttribute&) const = default;
};
ENGINE_JSON_FIELDS(ItemAttribute, attributeName, attributeValue)

// The attribute list of an item, shared by the item and its copies; never null in a live item.
using SharedItemAttributes = std::shared_ptr<std::vector<ItemAttribute>>;

namespace engine::json {

// Written as a plain array; reading builds a fresh list, and anything but an array keeps the one held.
template <>
struct Converter<SharedItemAttributes> {
    static void write(Value& out, const SharedItemAttributes& list) {
        out = list ? toValue(*list) : Value::array();
    }
    static bool read(const Value& in, SharedItemAttributes& list) {
        std::vector<ItemAttribute> fresh;
        if (!fromValue(in, fresh)) return false;
        list = std::make_shared<std::vector<ItemAttribute>>(std::move(fresh));
        return true;
    }
};

}  // namespace engine::json
