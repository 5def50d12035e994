#include "interaction/DesignForInventory.h"

#include "items/Inventory.h"
#include "platform/core/GameObject.h"

void DesignForInventory::start() {
    if (engine::Transform* title = transform().getChild(0))
        inventoryTitle = title->gameObject()->getComponent<engine::Text>();
    backgroundInventory = getComponent<engine::Image>();
    engine::Transform* container = transform().getChild(1);
    engine::Transform* first = container ? container->getChild(0) : nullptr;
    backgroundSlot = first ? first->gameObject()->getComponent<engine::Image>() : nullptr;
    amountSlot = getTextAmountOfItem();
}

engine::Text* DesignForInventory::getTextAmountOfItem() const {
    engine::Transform* container = transform().getChild(1);
    if (!container) return nullptr;
    for (int i = 0; i < container->childCount(); ++i) {
        engine::GameObject* view = Inventory::itemViewOf(container->getChild(i)->gameObject());
        engine::Transform* amount = view ? view->transform().getChild(1) : nullptr;
        if (amount) return amount->gameObject()->getComponent<engine::Text>();
    }
    return nullptr;
}
