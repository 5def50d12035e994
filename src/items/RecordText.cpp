/*
 * Converts item lists to and from the JSON text of a stored record. Writing goes through
 * ItemWrapper, while reading walks the parsed value entry by entry, so that one malformed entry
 * costs only itself and not the whole record.
 */
#include "items/RecordText.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace {

// The stored form of a record: {"Items":[item, ...]}.
struct ItemWrapper {
    // The member's name is also the key FromJson() looks up, so renaming it alone would make
    // written records unreadable.
    std::vector<std::shared_ptr<Item>> Items;
};
ENGINE_JSON_FIELDS(ItemWrapper, Items)

}  // namespace

std::string JsonHelper::ToJson(const std::vector<std::shared_ptr<Item>>& array) {
    ItemWrapper wrapper;
    for (const auto& item : array)
        if (item) wrapper.Items.push_back(item);
    return engine::json::write(wrapper);
}

std::optional<std::vector<std::shared_ptr<Item>>> JsonHelper::FromJson(const std::string& json,
                                                                       std::string* error) {
    // The last argument turns exceptions off: bad text comes back as a discarded value.
    const engine::json::Value parsed = engine::json::Value::parse(json, nullptr, false);
    if (parsed.is_discarded()) {
        if (error) *error = "not JSON";
        return std::nullopt;
    }
    if (!parsed.is_object()) {
        if (error) *error = std::string("a JSON ") + parsed.type_name() + " instead of an object";
        return std::nullopt;
    }
    const auto items = parsed.find("Items");
    if (items == parsed.end() || !items->is_array()) {
        if (error) *error = "no \"Items\" array";
        return std::nullopt;
    }
    std::vector<std::shared_ptr<Item>> out;
    // An empty array gives an empty list, not nullopt; the index counts nulls too, so a warning
    // names the entry's stored position.
    for (size_t i = 0; i < items->size(); ++i) {
        const auto& entry = (*items)[i];
        if (entry.is_null()) continue;
        auto item = std::make_shared<Item>();
        if (!engine::json::fromValue(entry, *item)) {
            engine::Log::warning("Inventory: record entry " + std::to_string(i) + " is a JSON " +
                                 entry.type_name() + ", not an item; skipped");
            continue;
        }
        out.push_back(std::move(item));
    }
    return out;
}

