/*
 * Hands a press on an item view to its BackpackScreen, which receives the view and its record as
 * the selected stack; for a view in a storage panel the stack buttons are hidden instead.
 */
#include "interaction/SplitItem.h"

#include <string>

#include "gameplay/BackpackScreen.h"
#include "interaction/ItemViews.h"
#include "items/Inventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

SplitItem::SplitItem() {
    registerObjectField("inv", [this] {
        Inventory* inventory = inv.get();
        return std::vector<engine::GameObject*>{inventory ? inventory->gameObject() : nullptr};
    });
}

void SplitItem::start() {
    // An inventory set beforehand is kept; the lookup only fills an empty reference.
    if (!inv) inv = itemviews::mainInventory();
}

void SplitItem::onPointerDown(engine::PointerEventData&) {
    BackpackScreen* screen = engine::partOf<BackpackScreen>(*gameObject());
    if (!screen) return;
    // Dropping and splitting work on the backpack's stacks; a box's item offers neither.
    if (itemviews::inStorage(gameObject())) {
        screen->hideStackButtons();
        return;
    }
    screen->selectStack(itemviews::itemOfView(gameObject()), *gameObject());
}
