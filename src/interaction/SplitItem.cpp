/*
 * Turns a press on an item view into the game controller's current selection. The record and the
 * view are stored together, so the controls that act on them refer to the same stack. The buttons
 * and texts are then set to suit its size, each being optional.
 */
#include "interaction/SplitItem.h"

#include <string>

#include "gameplay/GameController.h"
#include "interaction/ItemViews.h"
#include "items/Inventory.h"
#include "platform/core/GameObject.h"

SplitItem::SplitItem() {
    registerObjectField("inv", [this] {
        Inventory* inventory = inv.get();
        return std::vector<engine::GameObject*>{inventory ? inventory->gameObject() : nullptr};
    });
}

void SplitItem::start() {
    if (!inv) inv = itemviews::mainInventory();
}

void SplitItem::onPointerDown(engine::PointerEventData&) {
    GameController* controller = GameController::_instance.get();
    const auto record = itemviews::itemOfView(gameObject());
    if (!controller || !record) return;
    controller->_SplitItemSpecfication = record;
    controller->_SplitItemDelete = gameObject();
    if (engine::GameObject* drop = controller->DropItem_Button.get()) drop->setActive(true);
    engine::GameObject* split = controller->SplitItem_Button.get();
    // A single item stays selected and can be dropped, but the split part and its texts keep their
    // earlier values.
    if (record->itemValue < 2) {
        if (split) split->setActive(false);
        return;
    }
    if (split) split->setActive(true);
    if (engine::Text* total = controller->Split_totalText.get())
        total->text = "/" + std::to_string(record->itemValue);
    // The part to split off starts at 0 on each press, so an amount chosen for another stack does
    // not carry over.
    controller->splitPart = 0;
    if (engine::Text* amount = controller->Split_additionText.get()) amount->text = "0";
}
