#pragma once
#include <functional>

#include "platform/core/ClassWide.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

// The fixed objects of the game scene that the item panels work with. The item layer never looks
// for them itself: whoever owns the scene installs `source`, and the panels ask it when they start,
// open and close.
struct InventoryScene {
    // The backpack panel in use (small or large bag).
    engine::Ref<engine::GameObject> mainPanel;
    // The storage box's panel.
    engine::Ref<engine::GameObject> storagePanel;
    // The bar of the selected item's buttons, hidden whenever a panel closes.
    engine::Ref<engine::GameObject> actionBar;
    // The split and drop buttons, hidden when the storage box closes.
    engine::Ref<engine::GameObject> splitButton;
    engine::Ref<engine::GameObject> dropButton;
    // The player, whose distance opens the storage box.
    engine::Ref<engine::GameObject> player;

    // Reports the scene's objects now; unset while no scene owner is alive.
    static inline engine::ClassWide<std::function<InventoryScene()>> source;

    // Returns what `source` reports, or an empty scene when it is unset.
    static InventoryScene current() { return source ? source() : InventoryScene{}; }
};
