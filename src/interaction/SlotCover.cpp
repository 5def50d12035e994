/*
 * Keeps the cover as large as the slots of the panel found four parents up, by way of the view,
 * its slot and the slot container.
 */
#include "interaction/SlotCover.h"

#include "items/Inventory.h"
#include "platform/core/GameObject.h"

void SlotCover::start() {
    const engine::GameObject* at = gameObject();
    for (int i = 0; i < 4 && at; ++i) at = at->parentObject();
    if (at) inv = at->getComponent<Inventory>();
    rT = &engine::RectTransform::of(*gameObject());
}

void SlotCover::update() {
    // A view that moved to another panel follows that panel's slots.
    const engine::GameObject* at = gameObject();
    for (int i = 0; i < 4 && at; ++i) at = at->parentObject();
    // When no panel is found at that level, the last known one stays in use and the cover keeps
    // its slot size.
    if (Inventory* panel = at ? at->getComponent<Inventory>() : nullptr) inv = panel;
    Inventory* panel = inv.get();
    engine::RectTransform* rect = rT.get();
    if (!panel || !rect) return;
    const auto size = static_cast<float>(panel->slotSize);
    rect->setSizeDelta({size, size});
}
