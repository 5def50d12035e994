#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the stations and the item views ask of the game scene's backpack: how much of an item it
// holds, taking the ingredients of a process, the notice that it is full, and writing its record.
// The game scene's controller provides it as a part of its scene (Scene::part<BackpackSupplies>()).
class BackpackSupplies {
public:
    // The units of the item named `itemName` in the backpack.
    virtual int unitsInBackpack(std::string_view itemName) = 0;
    // Takes amounts[i] units of items[i] out of the backpack, stack by stack.
    virtual void takeFromBackpack(const std::vector<std::string>& items,
                                  const std::vector<int32_t>& amounts) = 0;
    // Shows the notice that the backpack is full.
    virtual void showBackpackFull() = 0;
    // Writes the backpack's record as it stands.
    virtual void saveBackpack() = 0;
    // Runs at once the write of the backpack's record that still waits for its delay, if any.
    virtual void finishPendingWrite() = 0;

protected:
    ~BackpackSupplies() = default;
};
