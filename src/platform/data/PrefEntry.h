#pragma once
#include <string>
#include <variant>

namespace engine {

enum class PrefType { Int, Float, String };

// A stored preference value; its alternative is its type (int, float, string in PrefType order).
using PrefValue = std::variant<int, float, std::string>;

// One key of a preference store with its type and value.
struct PrefEntry {
    std::string key;
    PrefType type = PrefType::Int;
    PrefValue value;
};

// Returns the type of `value`.
inline PrefType prefTypeOf(const PrefValue& value) {
    return static_cast<PrefType>(value.index());
}

}  // namespace engine
