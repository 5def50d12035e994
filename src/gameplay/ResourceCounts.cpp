/*
 * Maps item names to counters so that a backpack count can add up units by name. Names must match
 * exactly, including case.
 */
#include "gameplay/ResourceCounts.h"

// The pointer leads into this object, so it is valid only while the object lives; clear() resets
// the value behind it.
int32_t* ResourceCounts::counterOf(std::string_view itemName) {
    if (itemName == "Bread") return &BreadCount;
    if (itemName == "Wood") return &woodcount;
    if (itemName == "Stone") return &stonecount;
    if (itemName == "Rope") return &ropecount;
    if (itemName == "Rawhide") return &rawhidecount;
    if (itemName == "Metal") return &metalcount;
    if (itemName == "Fiber") return &fibercount;
    if (itemName == "Leather") return &leathercount;
    if (itemName == "Thickclothes") return &thickclothecount;
    if (itemName == "WoodBoard") return &woodboardcount;
    if (itemName == "Screw") return &screwcount;
    if (itemName == "Meat") return &meatcount;
    return nullptr;
}

// Adds to what is there, so several stacks of one item sum up: 5 and then 3 Wood give 8.
void ResourceCounts::add(std::string_view itemName, int32_t units) {
    if (int32_t* counter = counterOf(itemName)) *counter += units;
}

void ResourceCounts::clear() {
    *this = ResourceCounts{};
}
