/*
 * Checks the slot keys on each update and hands the item view in a pressed key's slot to the
 * installed `fire` action. No key is read while slotsInTotal is 0, its starting value, so
 * getSlotsInTotal has to run, or the field be set, before the keys work.
 */
#include "items/Hotbar.h"

#include <algorithm>

#include "items/Inventory.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"
#include "platform/data/PreferenceStore.h"
#include "platform/input/Input.h"

const engine::ClassOperations<Hotbar>& Hotbar::classOperations() {
    using Ops = engine::ClassOperations<Hotbar>;
    static const Ops ops{
        Ops::op("getSlotsInTotal", &Hotbar::getSlotsInTotal),
    };
    return ops;
}

Hotbar::Hotbar() {
    bindOperations(classOperations());
}

int Hotbar::getSlotsInTotal() {
    if (auto* inventory = getComponent<Inventory>()) slotsInTotal = inventory->width * inventory->height;
    return slotsInTotal;
}

void Hotbar::update() {
    engine::GameObject* container = panel_layout::slotContainer(gameObject());
    if (!container || !fire) return;
    // The smallest bound keeps both the slot and the key index valid: a total of 9 with 7 slot
    // objects and 999 key codes gives 7.
    const int count = std::min(
        {slotsInTotal, container->transform().childCount(), static_cast<int>(keyCodesForSlots.size())});
    for (int i = 0; i < count; ++i) {
        if (!engine::Input::getKeyDown(keyCodesForSlots[static_cast<size_t>(i)])) continue;
        // Looked up per key, so when two keys go down in one frame the second sees what the first
        // left.
        engine::GameObject* view = Inventory::itemViewOf(panel_layout::childAt(container, i));
        const auto* shown = view ? view->getComponent<ItemOnObject>() : nullptr;
        if (!shown || !shown->item || shown->item->itemType == ItemType::Korvex_Ammo) continue;
        // What the key does is saved whole, at its end.
        engine::PrefsTransaction save;
        fire(*view);
    }
}
