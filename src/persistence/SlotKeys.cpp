/*
 * Joins a base name and a slot number, so "Mission" in slot 1 becomes "Mission1".
 */
#include "persistence/SlotKeys.h"

int currentSlot() {
    return savedGameSlot;
}

std::string slotKey(std::string_view base) {
    return slotKey(base, currentSlot());
}

std::string slotKey(std::string_view base, int slot) {
    std::string key(base);
    key += std::to_string(slot);
    return key;
}
