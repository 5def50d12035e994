#pragma once

// Registers the item data assets as built-in resources: "ItemDatabase", "InventoryStorage",
// "PlayerStorage" (ItemDataBaseList), "BlueprintDatabase" and "InputManager", each read from its
// file under data/items/. Calling it again changes nothing.
void registerItemResources();
