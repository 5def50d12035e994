/*
 * Collects references to the parts of a panel that can be styled. start() looks them up once, so
 * amountSlot does not follow items that are added or moved later.
 */
#include "interaction/DesignForInventory.h"

#include "items/Inventory.h"
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"

void DesignForInventory::start() {
    if (engine::GameObject* frame = panel_layout::frame(gameObject()))
        inventoryTitle = frame->getComponent<engine::Text>();
    backgroundInventory = getComponent<engine::Image>();
    engine::GameObject* first = panel_layout::childAt(panel_layout::slotContainer(gameObject()), 0);
    backgroundSlot = first ? first->getComponent<engine::Image>() : nullptr;
    amountSlot = getTextAmountOfItem();
}

engine::Text* DesignForInventory::getTextAmountOfItem() const {
    engine::GameObject* container = panel_layout::slotContainer(gameObject());
    if (!container) return nullptr;
    for (int i = 0; i < container->transform().childCount(); ++i) {
        engine::GameObject* view = Inventory::itemViewOf(panel_layout::childAt(container, i));
        // The first view with an amount object decides the result. If that object has no text
        // component the answer is nullptr, and later slots are not tried.
        if (engine::GameObject* amount = panel_layout::amount(view))
            return amount->getComponent<engine::Text>();
    }
    return nullptr;
}
