/*
 * Keeps a view's amount text and picture in step with its item.
 */
#include "items/ItemOnObject.h"

#include "platform/core/GameObject.h"
#include "platform/data/Resources.h"
#include "platform/ui/Sprite.h"

namespace {

template <class T>
T* childComponent(const engine::GameObject& view, int index) {
    engine::Transform* child = view.transform().getChild(index);
    return child ? child->gameObject()->getComponent<T>() : nullptr;
}

}  // namespace

void ItemOnObject::start() {
    // The children found by position, 0 for the icon and 1 for the amount, replace the references
    // set by the creator; a missing one leaves them.
    if (auto* icon = childComponent<engine::Image>(*gameObject(), 0)) image = icon;
    if (auto* amount = childComponent<engine::Text>(*gameObject(), 1)) text = amount;
    update();
}

void ItemOnObject::update() {
    if (!item) return;
    if (engine::Text* amount = text.get()) amount->text = std::to_string(item->itemValue);
    engine::Image* icon = image.get();
    if (!icon || shownIcon_ == item->itemIcon.path) return;
    // Noted even when the picture does not exist, so each path is tried once and not every frame.
    shownIcon_ = item->itemIcon.path;
    if (engine::Resources::exists(shownIcon_)) icon->sprite = engine::Sprite::load(shownIcon_);
}
