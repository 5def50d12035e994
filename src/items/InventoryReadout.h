#pragma once
#include <string>
#include <vector>

class Inventory;

// The console's read-out of a panel: one line `I "NAME" xN` per occupied slot (I the slot index,
// NAME quoted with \" and \\ escaped), then `items=K slots=M` (K = ItemsInInventory's count).
std::vector<std::string> describeInventory(const Inventory& inventory);

// Runs the inventory record writes that still wait for a delay (a consumption's write, a write
// held back by a restore), so that quitting loses nothing.
void finishPendingInventoryWrites();
