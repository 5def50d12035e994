#pragma once
#include <cstdint>
#include <string_view>

// The backpack's units of the twelve items that recipes and tasks count, filled by a count of the
// backpack and cleared after each use: scratch values, zero between uses.
struct ResourceCounts {
    int32_t BreadCount = 0, woodcount = 0, stonecount = 0, ropecount = 0, rawhidecount = 0, metalcount = 0,
            fibercount = 0, leathercount = 0, thickclothecount = 0, woodboardcount = 0, screwcount = 0,
            meatcount = 0;

    // The counter of the item named `itemName`; nullptr for a name not counted.
    int32_t* counterOf(std::string_view itemName);
    // Adds `units` to the counter of `itemName`; a name not counted changes nothing.
    void add(std::string_view itemName, int32_t units);
    // Sets every counter to 0.
    void clear();
};
