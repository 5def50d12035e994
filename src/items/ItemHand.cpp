/*
 * Keeps the held view and its source slot as one class-wide pair; both readers check the view
 * first, so a view being destroyed reads as an empty hand.
 */
#include "items/ItemHand.h"

#include "platform/core/GameObject.h"

void ItemHand::lift(engine::GameObject& view, engine::GameObject& slot) {
    view_ = &view;
    slot_ = &slot;
}

void ItemHand::release(const engine::GameObject& view) {
    if (view_.get() != &view) return;
    view_.reset();
    slot_.reset();
}

engine::GameObject* ItemHand::view() {
    engine::GameObject* held = view_.get();
    return held && !held->isDestroying() ? held : nullptr;
}

engine::GameObject* ItemHand::slot() {
    return view() ? slot_.get() : nullptr;
}
