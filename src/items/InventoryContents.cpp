#include <algorithm>
#include <string>

#include "items/Inventory.h"
#include "items/ItemHand.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "items/StorageInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/ui/Sprite.h"

namespace {

void logUnknownId(int id) {
    engine::Log::warning("Inventory: no item with id " + std::to_string(id) +
                         " in the item database; nothing added");
}

// Logs and returns true for an amount that is no stack (below 1 unit).
bool refusedAmount(int id, int value) {
    if (value >= 1) return false;
    engine::Log::warning("Inventory: " + std::to_string(value) + " of item " + std::to_string(id) +
                         " is no amount to add; nothing added");
    return true;
}

}  // namespace

// ---- placing ----

engine::GameObject* Inventory::firstFreeSlot(int ignoreSlot) const {
    const auto all = slots();
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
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
    engine::GameObject* view = engine::instantiate(*prefabItem, &slot.transform());
    view->transform().setLocalPosition(engine::Vector3::zero());
    auto* shown = view->getComponent<ItemOnObject>();
    if (!shown) shown = view->addComponent<ItemOnObject>();
    shown->item = item;
    engine::GameObject* icon = panel_layout::icon(view);
    engine::GameObject* amount = panel_layout::amount(view);
    if (icon) shown->image = icon->getComponent<engine::Image>();
    if (amount) shown->text = amount->getComponent<engine::Text>();
    if (setIcon && shown->image && engine::Resources::exists(item->itemIcon.path))
        shown->image->sprite = engine::Sprite::load(item->itemIcon.path);
    return view;
}

engine::GameObject* Inventory::placeStack(engine::GameObject& slot, const ItemPtr& kind, int value) {
    ItemPtr copy = kind->getCopy();
    engine::GameObject* view = placeView(slot, copy, true);
    if (!view) return nullptr;
    copy->itemValue = value;
    copy->indexItemInList = static_cast<int32_t>(ItemsInInventory.size()) - 1;
    return view;
}

void Inventory::restoreBeforeGrant() {
    if (recordRestored_ || isFetch || !gameObject()->compareTag("MainInventory")) return;
    cancelInvoke("FetchFromdata");
    FetchFromdata();
}

int Inventory::grant(int id, int amount, GrantPlacement placement) {
    // The units granted and whatever the grant completes are one save.
    engine::PrefsTransaction save;
    if (refusedAmount(id, amount)) return 0;
    const ItemPtr kind = database() ? database()->getItemByID(id) : nullptr;
    if (!kind) {
        logUnknownId(id);
        return amount;
    }
    restoreBeforeGrant();
    const int stackLimit = std::max(1, kind->maxStack);
    int left = amount;
    bool newStack = false;
    while (left > 0) {
        const int part = std::min(left, stackLimit);
        if (placement == GrantPlacement::MergeFirst && addToExistingStack(id, part)) {
            left -= part;
            continue;
        }
        engine::GameObject* slot = firstFreeSlot();
        if (!slot || !placeStack(*slot, kind, part)) break;
        newStack = true;
        left -= part;
    }
    if (left == amount) return left;
    stackableSettings();
    updateItemList();
    if (!inputManagerDatabase) inputManagerDatabase = engine::Resources::load<KeyBindings>("InputManager");
    if (!isFetch && StorageInventory::storageflag) updateDataBaseStroage();
    if (newStack) HandleHelpDlg(kind->itemName);
    return left;
}

engine::GameObject* Inventory::addItemToInventory(int id, int value) {
    if (refusedAmount(id, value)) return nullptr;
    engine::GameObject* slot = firstFreeSlot();
    ItemPtr copy = slot && database() ? database()->getItemByID(id) : nullptr;
    if (slot && !copy) logUnknownId(id);
    engine::GameObject* view = copy ? placeView(*slot, copy, true) : nullptr;
    if (!view) {
        stackableSettings();
        updateItemList();
        return nullptr;
    }
    copy->itemValue = (copy->itemValue > copy->maxStack || value > copy->maxStack) ? 1 : value;
    copy->indexItemInList = static_cast<int32_t>(ItemsInInventory.size()) - 1;
    if (!inputManagerDatabase) inputManagerDatabase = engine::Resources::load<KeyBindings>("InputManager");
    if (!isFetch && StorageInventory::storageflag) updateDataBaseStroage();
    HandleHelpDlg(copy->itemName);
    return view;
}

void Inventory::addItemToInventory(int id) {
    if (engine::GameObject* slot = firstFreeSlot()) {
        if (ItemPtr copy = database() ? database()->getItemByID(id) : nullptr) {
            if (placeView(*slot, copy, true))
                copy->indexItemInList = static_cast<int32_t>(ItemsInInventory.size()) - 1;
        } else {
            logUnknownId(id);
        }
    }
    stackableSettings();
    updateItemList();
}

engine::GameObject* Inventory::addStack(int ignoreSlot, int itemID, int itemValue) {
    if (refusedAmount(itemID, itemValue)) return nullptr;
    engine::GameObject* view = nullptr;
    if (engine::GameObject* slot = firstFreeSlot(ignoreSlot)) {
        if (ItemPtr copy = database() ? database()->getItemByID(itemID) : nullptr) {
            view = placeView(*slot, copy, false);
            if (view) {
                copy->itemValue =
                    (copy->itemValue >= copy->maxStack || itemValue > copy->maxStack) ? 1 : itemValue;
                copy->indexItemInList = 999;
                updateItemSize();
                stackableSettings();
            }
        } else {
            logUnknownId(itemID);
        }
    }
    stackableSettings();
    updateItemList();
    return view;
}

void Inventory::addItemToInventory(int ignoreSlot, int itemID, int itemValue) {
    addStack(ignoreSlot, itemID, itemValue);
}

void Inventory::addItemToInventoryStorage(int itemID, int value) {
    if (!inputManagerDatabase) inputManagerDatabase = engine::Resources::load<KeyBindings>("InputManager");
    addStack(-1, itemID, value);
}

void Inventory::addAllItemsToInventory() {
    for (size_t i = 0; i < ItemsInInventory.size(); ++i) {
        engine::GameObject* slot = firstFreeSlot();
        if (!slot) continue;
        placeView(*slot, ItemsInInventory[i], true);
        updateItemSize();
    }
    stackableSettings();
}

// ---- stacking ----

bool Inventory::addToExistingStack(int itemID, int itemValue) {
    updateItemList();
    if (itemValue < 1) return false;
    for (const ItemPtr& item : ItemsInInventory) {
        if (item->itemID == itemID && item->itemValue >= 1 && item->maxStack >= item->itemValue + itemValue) {
            item->itemValue += itemValue;
            return true;
        }
    }
    return false;
}

bool Inventory::hasStackWithRoom(int itemID, int itemValue) {
    updateItemList();
    return std::any_of(ItemsInInventory.begin(), ItemsInInventory.end(), [&](const ItemPtr& item) {
        return item->itemID == itemID && item->maxStack >= item->itemValue + itemValue;
    });
}

void Inventory::stackableSettings() {
    for (engine::GameObject* slot : slots()) {
        engine::GameObject* view = itemViewOf(slot);
        engine::GameObject* amount = panel_layout::amount(view);
        auto* text = amount ? amount->getComponent<engine::Text>() : nullptr;
        if (!text) continue;
        const ItemPtr& item = view->getComponent<ItemOnObject>()->item;
        if (!item) continue;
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
        if (!text || !item || item->maxStack <= 1) continue;
        text->text = std::to_string(item->itemValue);
        text->setEnabled(show);
        amount->transform().setLocalPosition(posi);
    }
}

// ---- lists and lookups ----

void Inventory::updateItemList() {
    ItemsInInventory = getItemList();
}

void Inventory::OnUpdateItemList() {
    updateItemList();
}

void Inventory::updateItemIndex() {
    for (size_t i = 0; i < ItemsInInventory.size(); ++i)
        if (ItemsInInventory[i]) ItemsInInventory[i]->indexItemInList = static_cast<int32_t>(i);
}

std::vector<Inventory::ItemPtr> Inventory::getItemList() const {
    std::vector<ItemPtr> out;
    for (engine::GameObject* slot : slots())
        if (ItemPtr item = itemOf(slot)) out.push_back(std::move(item));
    return out;
}

engine::GameObject* Inventory::getItemGameObject(const ItemPtr& item) const {
    for (engine::GameObject* slot : slots())
        if (item && itemOf(slot) == item) return itemViewOf(slot);
    return nullptr;
}

engine::GameObject* Inventory::getItemGameObjectByName(const ItemPtr& item) const {
    if (!item) return nullptr;
    for (engine::GameObject* slot : slots()) {
        const ItemPtr shown = itemOf(slot);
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

// ---- removing and ordering ----

void Inventory::deleteItem(const ItemPtr& item) {
    for (size_t i = 0; i < ItemsInInventory.size(); ++i) {
        if (ItemsInInventory[i] != item) continue;
        const int index = item->indexItemInList;
        if (index < 0 || index >= static_cast<int>(ItemsInInventory.size())) {
            engine::Log::warning("Inventory: " + item->itemName + " has no valid list position (" +
                                 std::to_string(index) + "); the list is left as it is");
            return;
        }
        ItemsInInventory.erase(ItemsInInventory.begin() + index);
    }
}

void Inventory::deleteItemFromInventory(const ItemPtr& item) {
    std::erase(ItemsInInventory, item);
}

void Inventory::deleteItemFromInventoryWithGameObject(const ItemPtr& item) {
    deleteItemFromInventory(item);
    if (engine::GameObject* view = getItemGameObject(item)) engine::GameObject::destroy(view);
}

void Inventory::deleteAllItems() {
    for (engine::GameObject* slot : slots())
        if (engine::GameObject* view = itemViewOf(slot)) engine::GameObject::destroy(view);
}

void Inventory::sortItems() {
    const auto all = slots();
    int firstEmpty = -1;
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        // The slot of a stack held in a drag keeps its place: neither filled nor emptied.
        if (all[i] == ItemHand::slot()) {
            firstEmpty = -1;
            continue;
        }
        if (all[i]->transform().childCount() == 0) {
            if (firstEmpty < 0) firstEmpty = i;
            continue;
        }
        engine::GameObject* view = itemViewOf(all[i]);
        if (firstEmpty < 0 || !view) continue;
        view->transform().setParent(&all[firstEmpty]->transform(), false);
        view->transform().setLocalPosition(engine::Vector3::zero());
        ++firstEmpty;
    }
}

// ---- item events ----

void Inventory::ConsumeItem(const ItemPtr& item) {
    ItemConsumed.invoke(item);
}

void Inventory::EquiptItem(const ItemPtr& item) {
    ItemEquip.invoke(item);
}

void Inventory::UnEquipItem1(const ItemPtr& item) {
    UnEquipItem.invoke(item);
}

void Inventory::ConsumeItemFunction() {
    if (ItemOnObject::lastPressed) ConsumeItem(ItemOnObject::lastPressed);
}
