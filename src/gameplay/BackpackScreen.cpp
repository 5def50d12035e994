/*
 * Keeps the backpack's current selection and the buttons that act on it. selectStack stores the
 * stack together with its view, and selectedView checks that pair against the scene at each call,
 * because the view can be moved, reused or destroyed after the selection.
 */
#include "gameplay/BackpackScreen.h"

#include <string>
#include <utility>

#include "items/Inventory.h"
#include "items/Item.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "services/MenuSupport.h"

Inventory* BackpackScreen::panelInUse() const {
    engine::GameObject* panel = InventoryPannel.get();
    return panel ? panel->getComponent<Inventory>() : nullptr;
}

void BackpackScreen::hideStackButtons() const {
    setShown(DropItem_Button, false);
    setShown(SplitItem_Button, false);
}

void BackpackScreen::hideTabsAndStackButtons() const {
    setShown(Buttons_ICIPannel, false);
    hideStackButtons();
}

void BackpackScreen::selectStack(std::shared_ptr<Item> stack, engine::GameObject& view) {
    // A null stack leaves the earlier selection and its buttons as they were.
    if (!stack) return;
    // Read the amount before the move below, which leaves `stack` empty.
    const int amount = stack->itemValue;
    _SplitItemSpecfication = std::move(stack);
    _SplitItemDelete = &view;
    setShown(DropItem_Button, true);
    if (amount < 2) {
        setShown(SplitItem_Button, false);
        return;
    }
    setShown(SplitItem_Button, true);
    if (engine::Text* total = Split_totalText.get()) total->text = "/" + std::to_string(amount);
    splitPart = 0;
    if (engine::Text* split = Split_additionText.get()) split->text = "0";
}

engine::GameObject* BackpackScreen::selectedView() const {
    if (!_SplitItemSpecfication) return nullptr;
    engine::GameObject* view = _SplitItemDelete.get();
    if (!view || view->isDestroying()) return nullptr;
    const auto* shown = view->getComponent<ItemOnObject>();
    // Pointers are compared, so another stack of the same item and amount does not count as the
    // selected one.
    if (!shown || shown->item != _SplitItemSpecfication) return nullptr;
    const engine::GameObject* panel = InventoryPannel.get();
    const engine::Transform* slot = view->transform().parent();
    const engine::Transform* container = slot ? slot->parent() : nullptr;
    // The view must sit two levels below the container, as container, slot, view; a view in
    // another panel fails here.
    if (!panel || !container || container->gameObject() != panel_layout::slotContainer(panel)) return nullptr;
    return view;
}
