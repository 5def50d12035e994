#pragma once
#include <cstdint>

// Kind of an item; stored as its integer value.
enum class ItemType : int32_t {
    None = 0,
    Weapon = 1,
    Consumable = 2,
    Quest = 3,
    Head = 4,
    Shoe = 5,
    Chest = 6,
    Trouser = 7,
    Earrings = 8,
    Necklace = 9,
    Ring = 10,
    Hands = 11,
    Blueprint = 12,
    Backpack = 13,
    Ammo = 14,
    Korvex_Grenade = 15,
    Korvex_Weapon = 16,
    Korvex_Ammo = 17,
};
