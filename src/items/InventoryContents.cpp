/*
 * Moves stacks into and out of the slots of a panel and keeps the saved record in step with them.
 * A grant is worked out on a model of the slots first, and the stacks it adds then get views.
 * Changes reach the record through writeFromSlots(), which reads the slots afresh. Restoring runs
 * the other way, from the record through grant() into the slots. The flags restorePending_,
 * recordRestored_, isFetch and writeAfterRestore_ keep the two directions apart: a write asked for
 * during a restore waits for its end, and a restore does not write back entry by entry.
 */
#include <algorithm>
#include <limits>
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

// Loads the list on first use and keeps it in the field. The returned pointer shares the field's
// object, so changes made through it are changes to the field's list. It may be null, which
// callers check before writing.
std::shared_ptr<ItemDataBaseList> loadList(std::shared_ptr<ItemDataBaseList>& field, const char* name) {
    if (!field) field = engine::Resources::load<ItemDataBaseList>(name);
    return field;
}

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

void Inventory::restoreBeforeGrant() {
    // Only the main inventory has a record to restore, and only once. The isFetch test stops the
    // recursion, because the restore itself calls grant(), which comes through here.
    if (recordRestored_ || isFetch || !gameObject()->compareTag("MainInventory")) return;
    // The delayed call must not run as well: FetchFromdata() adds to the slots without emptying
    // them, so a second run would place the record's stacks twice.
    cancelInvoke("FetchFromdata");
    FetchFromdata();
}

// The model holds the slots' own item pointers, not copies. That lets grant() tell a stack that
// already has its view from one the model has added.
SlotModel Inventory::modelOfSlots() const {
    const auto all = slots();
    SlotModel model(static_cast<int>(all.size()));
    for (int i = 0; i < model.size(); ++i) {
        engine::GameObject* slot = all[static_cast<size_t>(i)];
        ItemPtr stack = itemOf(slot);
        // A slot holding anything but a stack (a view on its way out) is not free either.
        if (!stack && slot->transform().childCount() > 0) {
            stack = std::make_shared<Item>();
            stack->itemID = std::numeric_limits<int32_t>::min();
            stack->maxStack = 0;
        }
        if (stack) model.place(i, std::move(stack));
    }
    return model;
}

int Inventory::grant(int id, int amount, GrantPlacement placement) {
    // The units granted and whatever the grant completes are one save.
    engine::PrefsTransaction save;
    if (refusedAmount(id, amount)) return 0;
    // The id is checked before the restore, so an unknown id returns the full amount and leaves
    // the panel untouched.
    const ItemPtr kind = database() ? database()->getItemByID(id) : nullptr;
    if (!kind) {
        logUnknownId(id);
        return amount;
    }
    // Must come before the slots are read, so that the model already contains the record's stacks
    // and does not hand out their places.
    restoreBeforeGrant();
    // The model's grant decides where the units go; the new stacks then get their views.
    const auto all = slots();
    SlotModel model = modelOfSlots();
    int left = model.grant(*kind, amount, placement);
    bool newStack = false;
    for (int i = 0; i < model.size(); ++i) {
        const SlotModel::Stack& stack = model.at(i);
        engine::GameObject* slot = all[static_cast<size_t>(i)];
        // Skips empty slots, other items and stacks that already lie in their slot, including
        // those that only gained units. What is left are the new stacks that need a view.
        if (!stack || stack->itemID != id || itemOf(slot) == stack) continue;
        if (!placeView(*slot, stack, true)) {
            // Units whose view could not be made go back to the remainder. If the model placed all
            // of 30 units and the view for a stack of 10 fails, left goes from 0 to 10.
            left += stack->itemValue;  // no view, no stack
            continue;
        }
        stack->indexItemInList = static_cast<int32_t>(ItemsInInventory.size()) - 1;
        newStack = true;
    }
    // Nothing was placed, so there is nothing to refresh, save or announce.
    if (left == amount) return left;
    stackableSettings();
    updateItemList();
    if (!inputManagerDatabase) inputManagerDatabase = engine::Resources::load<KeyBindings>("InputManager");
    // During a restore the panel is only partly filled, and a write after each entry would replace
    // the record with that part. The storageflag must also be set for a write to happen.
    if (!isFetch && StorageInventory::storageflag) updateDataBaseStroage();
    // Units that only topped up existing stacks do not ask for help; at least one new stack is
    // needed.
    if (newStack) HandleHelpDlg(kind->itemName);
    return left;
}

engine::GameObject* Inventory::addItemToInventory(int id, int value) {
    if (refusedAmount(id, value)) return nullptr;
    engine::GameObject* slot = firstFreeSlot();
    // With no free slot the database is not asked, and the missing item is then not reported as an
    // unknown id.
    ItemPtr copy = slot && database() ? database()->getItemByID(id) : nullptr;
    if (slot && !copy) logUnknownId(id);
    engine::GameObject* view = copy ? placeView(*slot, copy, true) : nullptr;
    if (!view) {
        stackableSettings();
        updateItemList();
        return nullptr;
    }
    // An amount that does not fit one stack becomes a single unit and is not split. With maxStack
    // 20 and a template amount of 1, a value of 20 stays 20 and 21 becomes 1. This is settled
    // before the record is written below.
    copy->itemValue = (copy->itemValue > copy->maxStack || value > copy->maxStack) ? 1 : value;
    copy->indexItemInList = static_cast<int32_t>(ItemsInInventory.size()) - 1;
    if (!inputManagerDatabase) inputManagerDatabase = engine::Resources::load<KeyBindings>("InputManager");
    if (!isFetch && StorageInventory::storageflag) updateDataBaseStroage();
    HandleHelpDlg(copy->itemName);
    return view;
}

// Keeps the amount the item comes with and writes no record. The texts and the list are refreshed
// even when nothing could be placed.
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
                // Here a template amount equal to maxStack is already enough to give one unit,
                // unlike the form with id and value, which needs it to be greater. With maxStack
                // 20, a template amount of 20 gives 1 whatever was asked, while a template amount
                // of 1 and a request for 20 gives 20.
                copy->itemValue =
                    (copy->itemValue >= copy->maxStack || itemValue > copy->maxStack) ? 1 : itemValue;
                // The number is not a list position. In a shorter list deleteItem() refuses it,
                // until updateItemIndex() has renumbered the items.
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
    // The -1 matches no slot index, so no slot is skipped.
    addStack(-1, itemID, value);
}

// Puts the listed items themselves into slots, not copies, and does not rebuild the list, so
// entries that found no slot remain in it.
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
    // The list is rebuilt first, so the search sees what lies in the slots now and not an older
    // state.
    updateItemList();
    if (itemValue < 1) return false;
    for (const ItemPtr& item : ItemsInInventory) {
        // All or nothing for a single stack. With maxStack 20 and stacks of 18 and 12, adding 5
        // skips the first (23) and raises the second to 17. The caller has to refresh the texts
        // and write the record.
        if (item->itemID == itemID && item->itemValue >= 1 && item->maxStack >= item->itemValue + itemValue) {
            item->itemValue += itemValue;
            return true;
        }
    }
    return false;
}

// Leaves the stacks alone but does rebuild ItemsInInventory, so a caller must not be iterating
// over that list.
bool Inventory::hasStackWithRoom(int itemID, int itemValue) {
    updateItemList();
    return std::any_of(ItemsInInventory.begin(), ItemsInInventory.end(), [&](const ItemPtr& item) {
        return item->itemID == itemID && item->maxStack >= item->itemValue + itemValue;
    });
}

// ---- removing and ordering ----

void Inventory::deleteItem(const ItemPtr& item) {
    // The position erased is the item's own indexItemInList, not the loop index, so that value
    // must be up to date. An index outside the list is logged and nothing is erased, since erasing
    // there would be undefined behaviour.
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
    // Compares pointers, so another stack of the same item stays in the list.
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

// Closes gaps in one pass: firstEmpty is the lowest slot to fill, and each view moved there frees
// its own slot for the next. With views in slots 0, 2 and 4, the one from 2 moves to 1 and the one
// from 4 to 2.
void Inventory::sortItems() {
    const auto all = slots();
    int firstEmpty = -1;
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        // The slot of a stack held in a drag keeps its place: neither filled nor emptied.
        if (all[i] == ItemHand::slot()) {
            // Starting over keeps later views from reaching the held slot. With slot 0 empty and
            // slot 1 held, the view of slot 2 would go to 0, and that of slot 3 would then land in
            // slot 1. Gaps in front of the held slot are therefore not filled from behind it.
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

// ---- the record behind the slots ----

void Inventory::rewriteRecord() {
    writeFromSlots(false);
}

void Inventory::writeFromSlots(bool announce) {
    if (restorePending_) {
        // The slots do not show the whole backpack yet, and writing them now would replace the
        // record with that partial state. FetchFromdata() looks at this flag at its end and makes
        // up for the write.
        writeAfterRestore_ = true;
        return;
    }
    // Nothing written before the restore is lost: the record comes back first, the write holds both.
    restoreBeforeGrant();
    auto staging = loadList(inventoryRecord, "InventoryStorage");
    if (!staging) return;
    stackableSettings();
    rebuildFromSlots(*staging, gameObject());
    // Listeners get the rebuilt list before it is saved.
    if (announce) RecordRebuilt.invoke(*this, staging->itemList);
    SaveInventoryData();
}

void Inventory::rebuildFromSlots(ItemDataBaseList& list, engine::GameObject* panel) {
    // Cleared before the panel is checked, so a missing panel or one without an Inventory leaves
    // an empty list. The list then shares the items with the slots and holds no copies.
    list.itemList.clear();
    Inventory* owner = panel ? panel->getComponent<Inventory>() : nullptr;
    if (!owner) return;
    for (engine::GameObject* slot : owner->slots())
        if (ItemPtr item = itemOf(slot)) list.itemList.push_back(std::move(item));
}

void Inventory::updateDataBaseStroage() {
    if (!gameObject()->compareTag("MainInventory")) {
        // The record is the backpack's: a change in another panel rewrites it from the backpack.
        Inventory* main = InventoryPannel ? InventoryPannel->getComponent<Inventory>() : nullptr;
        if (main && main != this) main->updateDataBaseStroage();
        return;
    }
    writeFromSlots(true);
}

void Inventory::PlayerStorageUpdateList() {
    loadList(storageRecord, "PlayerStorage");
    loadList(inventoryRecord, "InventoryStorage");
    engine::GameObject* storagePanel = StoragePannel.get();
    // A hidden panel's record stays as it is.
    if (storagePanel && storagePanel->activeInHierarchy() && storageRecord) {
        rebuildFromSlots(*storageRecord, storagePanel);
        SaveStorageData();
    }
    engine::GameObject* mainPanel = InventoryPannel.get();
    if (mainPanel && mainPanel->activeInHierarchy() && inventoryRecord) {
        Inventory* main = mainPanel->getComponent<Inventory>();
        // The main panel is still waiting for its record, so its write is left to the end of that
        // restore. The storage record has already been saved above.
        if (main && main->restorePending_) {
            main->writeAfterRestore_ = true;
            return;
        }
        // Without this, a main panel that has not restored yet would have its few slots written
        // over the stored record.
        if (main) main->restoreBeforeGrant();
        rebuildFromSlots(*inventoryRecord, mainPanel);
        SaveInventoryData();
    }
}

void Inventory::FetchDataBaseStroage() {
    loadList(inventoryRecord, "InventoryStorage");
    // Emptied now, not at the end of the frame, so that a grant in this frame finds the free slots.
    for (engine::GameObject* slot : slots())
        if (engine::GameObject* view = itemViewOf(slot)) engine::GameObject::destroyImmediate(view);
    // From now until FetchFromdata() ends, writes are put off and not made from the emptied slots.
    restorePending_ = true;
    invoke("FetchFromdata", 0.5f);
}

// Adds the record's entries to whatever the slots hold; emptying them is the job of
// FetchDataBaseStroage().
void Inventory::FetchFromdata() {
    ReturnInventoryData();
    // Set first: the grants below must not restore again.
    recordRestored_ = true;
    isFetch = true;
    for (size_t i = 0; i < LoadInventoryList.size(); ++i) {
        const Item& entry = *LoadInventoryList[i];
        if (entry.itemValue < 1) {
            engine::Log::warning("Inventory: record entry " + std::to_string(i) + ", " + entry.logName() +
                                 ", holds " + std::to_string(entry.itemValue) + " units; skipped");
            continue;
        }
        // New stacks keep the entries apart: two entries of 5 units do not merge into one of 10.
        const int lost = grant(entry.itemID, entry.itemValue, GrantPlacement::NewStacks);
        // An unknown id also comes back as lost, but grant() has logged it already, so only a real
        // lack of room is reported here.
        if (lost > 0 && database() && database()->getItemByID(entry.itemID))
            engine::Log::error("Inventory: no room for " + std::to_string(lost) + " of " + entry.itemName +
                               " from the record");
    }
    isFetch = false;
    stackableSettings();
    updateItemList();
    // Both flags are cleared before the write, since writeFromSlots() would otherwise put it off
    // again.
    restorePending_ = false;
    if (writeAfterRestore_) {
        writeAfterRestore_ = false;
        updateDataBaseStroage();
    }
}

void Inventory::takeOverStacks(Inventory& from) {
    // Source and target would be the same slots.
    if (&from == this) return;
    // The pending entries must be in from's slots before they can be moved.
    if (from.restorePending_) {
        from.cancelInvoke("FetchFromdata");
        from.FetchFromdata();
    }
    // Whatever the record would have refilled this panel with is in `from`'s slots now.
    cancelInvoke("FetchFromdata");
    // With these two flags start() does not fetch the record and restoreBeforeGrant() does not add
    // it on top of the stacks taken over.
    restorePending_ = false;
    recordRestored_ = true;
    const auto source = from.slots();
    const auto target = slots();
    for (size_t i = 0; i < source.size(); ++i) {
        engine::GameObject* view = itemViewOf(source[i]);
        // A view that is being destroyed or no longer hangs in its slot is left alone.
        if (!view || view->isDestroying() || view->parentObject() != source[i]) continue;
        // Slot 7 goes to slot 7 if that exists here and is empty. A stack from slot 12 of a larger
        // panel, with only 10 slots here, goes to the first free one.
        engine::GameObject* slot =
            i < target.size() && target[i]->transform().childCount() == 0 ? target[i] : firstFreeSlot();
        if (!slot) {
            engine::Log::error("Inventory: \"" + gameObject()->name() + "\" has no slot for a stack of \"" +
                               from.gameObject()->name() + "\"; it stays there");
            continue;
        }
        view->transform().setParent(&slot->transform(), false);
        view->transform().setLocalPosition(engine::Vector3::zero());
    }
    // Both panels' slots have changed, so both lists are rebuilt. The record is not written here.
    from.updateItemList();
    updateItemList();
    stackableSettings();
    updateItemSize();
}

void Inventory::finishPendingWrites() {
    // A restore that no write waits for can be dropped, as the stored record still holds
    // everything. Otherwise running it now also makes the waiting write.
    if (!restorePending_ || !writeAfterRestore_) return;
    cancelInvoke("FetchFromdata");
    FetchFromdata();
}

void Inventory::HandleHelpDlg(const std::string& itemhelp) {
    HelpWanted.invoke(itemhelp);
}
