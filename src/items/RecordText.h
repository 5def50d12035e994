#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/Item.h"

// The record wrapper: the compact JSON text {"Items":[...]} of an item list.
class JsonHelper {
public:
    // Returns the compact JSON text of a wrapper around `array`; null entries are left out.
    static std::string ToJson(const std::vector<std::shared_ptr<Item>>& array);
    // Returns the items of the wrapper's "Items" member, null and malformed entries dropped;
    // nothing when the text is not JSON or holds no "Items" array (`error` says why).
    static std::optional<std::vector<std::shared_ptr<Item>>> FromJson(const std::string& json,
                                                                      std::string* error = nullptr);
};
