/*
 * Holds the food hand-in missions as one table of member pointers and keys, so callers handle each
 * food by the same code.
 */
#include "gameplay/FoodHandIn.h"

#include "gameplay/GameController.h"
#include "items/Inventory.h"
#include "platform/packages/character/Vitals.h"

// Built on first use and kept until exit, so pointers from foodHandIn stay valid.
const std::vector<FoodHandIn>& foodHandIns() {
    static const std::vector<FoodHandIn> table{
        {2, "Apple", 10, &Inventory::applecount, &MissionState::AppleCount, &keys::hunger,
         &engine::Vitals::setHungerLevel},
        {3, "Coconut", 4, &Inventory::coconutcount, &MissionState::coconucount, &keys::thirst,
         &engine::Vitals::setThirstLevel},
    };
    return table;
}

const FoodHandIn* foodHandIn(int mission) {
    for (const FoodHandIn& handIn : foodHandIns())
        if (handIn.mission == mission) return &handIn;
    return nullptr;
}
