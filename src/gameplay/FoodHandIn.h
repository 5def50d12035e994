#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "persistence/PrefKeys.h"
#include "platform/core/ClassWide.h"

class Inventory;
namespace engine {
class Vitals;
}

// A mission in which the player hands in food from the backpack: the item and how many, the
// backpack panel's running count of it, the count of the ones picked up since the mission began,
// and the vital it fills (as stored and on the player).
struct FoodHandIn {
    int mission;
    std::string_view item;
    int amount;
    int32_t Inventory::*tally;
    engine::ClassWide<int32_t>* picked;
    const FloatKey* fullness;
    void (engine::Vitals::*setLevel)(float);
};

// The food hand-ins: 10 apples for hunger in mission 2, 4 coconuts for thirst in mission 3.
const std::vector<FoodHandIn>& foodHandIns();
// The hand-in of `mission`, nullptr when that mission is none.
const FoodHandIn* foodHandIn(int mission);
