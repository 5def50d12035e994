#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"

class Inventory;
class Item;

// The backpack's panels and the buttons for the stack selected in them: split (with its amount
// texts) and drop, and the backpack/craft tabs. The scene sets the widgets; start-up picks the panel
// in use. Provided as a part of the scene, so the item views ask it for what they show and hide.
class BackpackScreen {
public:
    std::vector<engine::Ref<engine::GameObject>> Inventories;  // small backpack first
    // The backpack panel in use, chosen from Inventories at start-up.
    engine::Ref<engine::GameObject> InventoryPannel;
    engine::Ref<engine::GameObject> SplitItem_Button, DropItem_Button;
    engine::Ref<engine::GameObject> Buttons_ICIPannel;  // the backpack/craft tabs
    engine::Ref<engine::Text> Split_totalText, Split_additionText;
    std::shared_ptr<Item> _SplitItemSpecfication;      // the selected stack
    engine::Ref<engine::GameObject> _SplitItemDelete;  // the view of the selected stack
    bool _splititemflag = false;
    int32_t splitPart = 0;  // the amount to split off

    // The inventory of the panel in use; nullptr before one is chosen.
    Inventory* panelInUse() const;
    // Hides the split and drop buttons.
    void hideStackButtons() const;
    // Hides the backpack/craft tabs with the split and drop buttons.
    void hideTabsAndStackButtons() const;
    // Selects `stack`, shown by `view`: the drop button shows, and the split button with an amount
    // of 0 out of the stack's when it holds two or more (else it hides).
    void selectStack(std::shared_ptr<Item> stack, engine::GameObject& view);
    // The view of the selected stack while it still shows that stack in the panel in use; nullptr
    // once it is gone, moved or shows another.
    engine::GameObject* selectedView() const;
};
