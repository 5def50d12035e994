#pragma once
#include <cstdint>

#include "platform/data/Json.h"

// Key bindings of the inventory panels ("InputManager"). A letter key's code is its lowercase
// ASCII letter ('r' = 114).
class KeyBindings {
public:
    bool Korvex = false;
    int32_t reloadWeapon = 'r';
    int32_t throwGrenade = 'g';
    int32_t SplitItem = 0;
    int32_t InventoryKeyCode = 0;
    int32_t StorageKeyCode = 0;
    int32_t CharacterSystemKeyCode = 0;
    int32_t CraftSystemKeyCode = 0;
};
ENGINE_JSON_FIELDS(KeyBindings, Korvex, reloadWeapon, throwGrenade, SplitItem, InventoryKeyCode,
                   StorageKeyCode, CharacterSystemKeyCode, CraftSystemKeyCode)
