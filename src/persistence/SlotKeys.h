#pragma once
#include <string>
#include <string_view>

#include "platform/core/ClassWide.h"

// Slot-scoped preference keys: a base key followed by the decimal slot number ("AxeCount" in slot 2
// is "AxeCount2"). Form the key at each access; never keep a formed key across frames.

// The current save slot, 1 or 2; 0 until a slot is chosen in this run of the app. The menu knows it
// as MainMenuController::slotvalue.
inline engine::ClassWide<int> savedGameSlot{0};

// Returns the current save slot (savedGameSlot).
int currentSlot();

// Returns `base` followed by the current slot number, read now.
std::string slotKey(std::string_view base);

// Returns `base` followed by `slot`, whatever slot is current.
std::string slotKey(std::string_view base, int slot);
