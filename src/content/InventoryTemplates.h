#pragma once
#include "platform/core/Prefab.h"

// The inventory templates, each built by its own builder and registered as a built-in resource.
engine::Prefab canvasWithPanelTemplate();  // "Prefabs/Canvas - Inventory"
engine::Prefab slotTemplate();             // "Prefabs/Slot - Inventory"
engine::Prefab slotContainerTemplate();    // "Prefabs/Slots - Inventory"
engine::Prefab itemViewTemplate();         // "Prefabs/Item"
engine::Prefab draggingItemTemplate();     // "Prefabs/DraggingItem"
engine::Prefab inventoryPanelTemplate();   // "Prefabs/Panel - Inventory"

// Registers the six templates under their "Prefabs/..." paths and makes dropped items ground items
// (PickUpItem). Calling it again changes nothing.
void registerInventoryTemplates();
