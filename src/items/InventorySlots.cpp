/*
 * Finds a panel's slots, resolves the item view that belongs to each, and creates, removes and
 * searches those views. Nearly everything goes through slots() and itemViewOf(), so the object
 * tree decides what the panel holds, and ItemsInInventory is a list rebuilt from it by
 * updateItemList. That list goes stale when views are placed or removed, so it has to be refreshed
 * before updateItemIndex numbers its items. ItemHand is consulted throughout, because a stack
 * being dragged still counts as lying in the slot it came from.
 */
#include <string>

#include "items/Inventory.h"
#include "items/ItemHand.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/ui/Sprite.h"

// The slots and the item views in them: what every other part of the panel reads and places through.

bool Inventory::loadTemplate(std::shared_ptr<engine::Prefab>& field, const char* path) {
    // The template is loaded once and kept in the caller's field; after a failed load the field is
    // still null and the next call tries again.
    if (!field) field = engine::Resources::load<engine::Prefab>(path);
    return field != nullptr;
}

std::shared_ptr<ItemDataBaseList>& Inventory::database() {
    // The result can still be null if the asset does not load, so callers have to check it.
    if (!itemDatabase) itemDatabase = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    return itemDatabase;
}

void Inventory::updateItemSize() {
    const engine::Vector2 size{static_cast<float>(slotSize), static_cast<float>(slotSize)};
    for (engine::GameObject* slot : slots()) {
        engine::GameObject* view = itemViewOf(slot);
        if (!view) continue;
        engine::RectTransform::of(*view).setSizeDelta(size);
        if (engine::GameObject* cover = panel_layout::cover(view))
            engine::RectTransform::of(*cover).setSizeDelta(size);
    }
}

std::vector<engine::GameObject*> Inventory::slots() const {
    std::vector<engine::GameObject*> out;
    engine::GameObject* container = SlotContainer.get();
    // The panel's layout is searched only when SlotContainer is not set. The result is not stored,
    // so each call reflects the current children.
    if (!container) container = panel_layout::slotContainer(gameObject());
    if (!container) return out;
    // Child order defines the slot index that firstFreeSlot and getPositionOfItem work with.
    for (int i = 0; i < container->transform().childCount(); ++i)
        out.push_back(container->transform().getChild(i)->gameObject());
    return out;
}

engine::GameObject* Inventory::itemViewOf(const engine::GameObject* slot) {
    engine::GameObject* content = panel_layout::slotContent(slot);
    if (content && content->getComponent<ItemOnObject>()) return content;
    // A stack held in a drag is still its slot's.
    return slot && slot == ItemHand::slot() ? ItemHand::view() : nullptr;
}

void Inventory::removeView(engine::GameObject* view) {
    // A view already being destroyed is skipped, so a second call does not report the removal
    // twice.
    if (!view || view->isDestroying()) return;
    // The callback runs first, while the view still hangs in its slot.
    if (onViewRemoved) onViewRemoved(*view);
    // Detaching lowers the slot's child count at once, so firstFreeSlot can offer the slot without
    // depending on when the object is really destroyed.
    view->transform().setParent(nullptr, false);
    engine::GameObject::destroy(view);
}

Inventory::ItemPtr Inventory::itemOf(const engine::GameObject* slot) {
    engine::GameObject* view = itemViewOf(slot);
    // Relies on every view that itemViewOf returns carrying an ItemOnObject, the dragged one
    // included.
    return view ? view->getComponent<ItemOnObject>()->item : nullptr;
}

engine::GameObject* Inventory::firstFreeSlot(int ignoreSlot) const {
    const auto all = slots();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        // The dragged stack's slot may have no child at the moment, yet it is still taken. An
        // ignoreSlot outside the index range, such as -1, excludes nothing.
        if (i == ignoreSlot || all[i] == ItemHand::slot()) continue;
        if (all[i]->transform().childCount() == 0) return all[i];
    }
    return nullptr;
}

engine::GameObject* Inventory::placeView(engine::GameObject& slot, const ItemPtr& item, bool setIcon) {
    if (!loadTemplate(prefabItem, "Prefabs/Item")) {
        engine::Log::error("Inventory: the item view template \"Prefabs/Item\" is missing");
        return nullptr;
    }
    // From here on the view is a child of the slot, which is what makes the slot count as
    // occupied.
    engine::GameObject* view = engine::instantiate(*prefabItem, &slot.transform());
    view->transform().setLocalPosition(engine::Vector3::zero());
    auto* shown = view->getComponent<ItemOnObject>();
    if (!shown) shown = view->addComponent<ItemOnObject>();
    // The view shares the caller's item rather than copying it, so later changes to that item are
    // seen through the view. placeStack makes its own copy first for this reason.
    shown->item = item;
    engine::GameObject* icon = panel_layout::icon(view);
    engine::GameObject* amount = panel_layout::amount(view);
    if (icon) shown->image = icon->getComponent<engine::Image>();
    if (amount) shown->text = amount->getComponent<engine::Text>();
    // The item is dereferenced here, so it must not be null when setIcon is true. If the icon's
    // path does not exist, the sprite of the template stays.
    if (setIcon && shown->image && engine::Resources::exists(item->itemIcon.path))
        shown->image->sprite = engine::Sprite::load(item->itemIcon.path);
    return view;
}

engine::GameObject* Inventory::placeStack(engine::GameObject& slot, const ItemPtr& kind, int value) {
    ItemPtr copy = kind->getCopy();
    engine::GameObject* view = placeView(slot, copy, true);
    if (!view) return nullptr;
    // The view already holds this same object, so setting the amount after placing it still
    // reaches the view.
    copy->itemValue = value;
    // Counts from ItemsInInventory as last rebuilt, without the new stack: three entries give 2,
    // an empty list gives -1. updateItemIndex overwrites this once the list has been refreshed.
    copy->indexItemInList = static_cast<int32_t>(ItemsInInventory.size()) - 1;
    return view;
}

void Inventory::stackableSettings() {
    for (engine::GameObject* slot : slots()) {
        engine::GameObject* view = itemViewOf(slot);
        engine::GameObject* amount = panel_layout::amount(view);
        auto* text = amount ? amount->getComponent<engine::Text>() : nullptr;
        if (!text) continue;
        const ItemPtr& item = view->getComponent<ItemOnObject>()->item;
        if (!item) continue;
        // An item that cannot stack never shows a number, whatever `stackable` says.
        if (item->maxStack < 2) {
            text->setEnabled(false);
            continue;
        }
        text->text = std::to_string(item->itemValue);
        text->setEnabled(stackable);
        amount->transform().setLocalPosition(
            {static_cast<float>(positionNumberX), static_cast<float>(positionNumberY), 0});
    }
}

void Inventory::stackableSettings(bool show, engine::Vector3 posi) {
    for (engine::GameObject* slot : slots()) {
        engine::GameObject* view = itemViewOf(slot);
        engine::GameObject* amount = panel_layout::amount(view);
        auto* text = amount ? amount->getComponent<engine::Text>() : nullptr;
        const ItemPtr item = itemOf(slot);
        // Unlike the overload without parameters, this one leaves the text of unstackable items as
        // it is instead of hiding it.
        if (!text || !item || item->maxStack <= 1) continue;
        text->text = std::to_string(item->itemValue);
        text->setEnabled(show);
        amount->transform().setLocalPosition(posi);
    }
}

void Inventory::updateItemList() {
    ItemsInInventory = getItemList();
}

void Inventory::OnUpdateItemList() {
    updateItemList();
}

void Inventory::updateItemIndex() {
    // These are positions in the list, not slot indices: items in slots 0 and 3 are numbered 0 and
    // 1, while getPositionOfItem gives 3 for the second.
    for (size_t i = 0; i < ItemsInInventory.size(); ++i)
        if (ItemsInInventory[i]) ItemsInInventory[i]->indexItemInList = static_cast<int32_t>(i);
}

std::vector<Inventory::ItemPtr> Inventory::getItemList() const {
    std::vector<ItemPtr> out;
    for (engine::GameObject* slot : slots())
        if (ItemPtr item = itemOf(slot)) out.push_back(std::move(item));
    return out;
}

std::vector<Inventory::ItemPtr> Inventory::stacksInSlots() const {
    std::vector<ItemPtr> out;
    for (engine::GameObject* slot : slots()) {
        engine::GameObject* view = itemViewOf(slot);
        // Stricter than getItemList: views on their way out and stacks with no amount left are
        // dropped, so the craft grid stacks that SaveInventoryData adds to the record are live
        // ones.
        const auto* shown = view && !view->isDestroying() ? view->getComponent<ItemOnObject>() : nullptr;
        if (shown && shown->item && shown->item->itemValue > 0) out.push_back(shown->item);
    }
    return out;
}

engine::GameObject* Inventory::getItemGameObject(const ItemPtr& item) const {
    // Matches the very same object, not an equal one. Without the null check, a null item would
    // match the first empty slot.
    for (engine::GameObject* slot : slots())
        if (item && itemOf(slot) == item) return itemViewOf(slot);
    return nullptr;
}

engine::GameObject* Inventory::getItemGameObjectByName(const ItemPtr& item) const {
    if (!item) return nullptr;
    for (engine::GameObject* slot : slots()) {
        const ItemPtr shown = itemOf(slot);
        // Names are compared here, so this returns the first stack of that name in slot order,
        // which may be a different object from the one passed in.
        if (shown && shown->itemName == item->itemName) return itemViewOf(slot);
    }
    return nullptr;
}

int Inventory::getPositionOfItem(const ItemPtr& item) const {
    const auto all = slots();
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        if (item && itemOf(all[i]) == item) return i;
    return -1;
}
