/*
 * Runs a storage box whose contents live in storageItems while the panel is closed and in the
 * panel's grid while it is open. start() reads the record into the list, opening grants the list
 * into the grid after a wait, and closing copies the grid back before emptying it. Adding items
 * works on whichever side is current and then writes the record. Walking out of reach closes the
 * box from update(), without the routine that a button press starts.
 */
#include "items/StorageInventory.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "items/GroundDrop.h"
#include "items/Inventory.h"
#include "items/InventoryScene.h"
#include "items/Tooltip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"

namespace {

// The list has one element even for an empty reference, which then gives nullptr, the same shape
// the plain object fields produce.
template <class T>
std::vector<engine::GameObject*> ownerOf(const engine::Ref<T>& ref) {
    T* target = ref.get();
    return {target ? target->gameObject() : nullptr};
}

// How far from the box the stacks it has no room for come to lie.
constexpr float kSpillDistance = 1.5f;

int slotCount(const Inventory& panel) {
    return static_cast<int>(panel.slots().size());
}

}  // namespace

// The operations buttons, delayed calls and the console reach by name, declared once for the class.
const engine::ClassOperations<StorageInventory>& StorageInventory::classOperations() {
    using Ops = engine::ClassOperations<StorageInventory>;
    // Callers find these methods by the strings, so a string has to stay the same when its method
    // is renamed.
    static const Ops ops{
        Ops::op("openstorage", &StorageInventory::openstorage),
        Ops::op("addItemsToInventory", &StorageInventory::addItemsToInventory),
        Ops::op("setListofStorage", &StorageInventory::setListofStorage),
        Ops::op("setImportantVariables", &StorageInventory::setImportantVariables),
    };
    return ops;
}

// Each field is registered as a lambda that reads the reference when asked, so values that start()
// assigns later are seen.
StorageInventory::StorageInventory() {
    bindOperations(classOperations());
    registerObjectField("StorageButton",
                        [this] { return std::vector<engine::GameObject*>{StorageButton.get()}; });
    registerObjectField("inventory", [this] { return std::vector<engine::GameObject*>{inventory.get()}; });
    registerObjectField("tooltip", [this] { return ownerOf(tooltip); });
    registerObjectField("inv", [this] { return ownerOf(inv); });
    registerObjectField("player", [this] { return std::vector<engine::GameObject*>{player.get()}; });
}

void StorageInventory::start() {
    if (!inputManagerDatabase) inputManagerDatabase = engine::Resources::load<KeyBindings>("InputManager");
    // Without a scene source, player keeps the value it already had; if that is empty, update()
    // returns at once.
    if (InventoryScene::source) player = InventoryScene::current().player;
    inv = inventory ? inventory->getComponent<Inventory>() : nullptr;
    if (!lootChest) storageItems.clear();
    if (!inv) {
        engine::Log::warning("StorageInventory: \"" + gameObject()->name() + "\" has no storage panel");
    } else if (!lootChest) {
        inv->ReturnStorageData();
        // Null entries and entries below one unit stop here, so the list filled from the record
        // holds real amounts.
        for (const auto& item : inv->LoadStorageList) {
            if (item && item->itemValue >= 1) {
                storageItems.push_back(item);
                continue;
            }
            engine::Log::warning("StorageInventory: a stored entry" + (item ? " " + item->logName() : "") +
                                 " holds " + std::to_string(item ? item->itemValue : 0) + " units; skipped");
        }
    }
    if (engine::GameObject* tip = engine::GameObject::findWithTag("Tooltip"))
        tooltip = tip->getComponent<Tooltip>();
}

void StorageInventory::update() {
    engine::GameObject* target = player.get();
    if (!target) return;
    const float distance = engine::Vector3::distance(transform().position(), target->transform().position());
    // The limit is inclusive: with distanceToOpenStorage at 3, a distance of 3.0 is in reach and
    // 3.1 is not.
    const bool inReach = distance <= static_cast<float>(distanceToOpenStorage);
    if (engine::GameObject* button = StorageButton.get()) button->setActive(inReach);
    if (inReach || !showStorage) return;
    // Cleared before anything else: a routine still in its opening wait sees it and gives up, and
    // the next frame does not close the box again.
    showStorage = false;
    engine::GameObject* panel = inventory.get();
    if (panel && panel->activeSelf()) {
        setListofStorage();
        panel->setActive(false);
    }
    if (Inventory* grid = inv.get()) grid->deleteAllItems();
}

// A press during the opening wait flips showStorage back, stops the waiting routine and starts a
// closing one, so two routines never compete for the panel.
void StorageInventory::openstorage() {
    showStorage = !showStorage;
    stopAllRoutines();
    startRoutine(openOrClose());
}

Inventory* StorageInventory::mainPanelInventory() const {
    engine::GameObject* panel = InventoryScene::current().mainPanel.get();
    return panel ? panel->getComponent<Inventory>() : nullptr;
}

engine::Routine StorageInventory::openOrClose() {
    engine::GameObject* panel = inventory.get();
    if (showStorage) {
        co_await engine::seconds(timeToOpenStorage);
        // Things may have changed during the wait: update() may have cleared showStorage, and the
        // panel may be gone or already active. Filling an active panel again would double its
        // stacks.
        panel = inventory.get();
        if (!showStorage || !panel || !inv || panel->activeSelf()) co_return;
        inv->ItemsInInventory.clear();
        inv->show();
        if (Inventory* main = mainPanelInventory()) main->openInventory();
        addItemsToInventory();
        co_return;
    }
    // The grid is the current copy only while the panel is active. With a closed panel, reading it
    // back would replace storageItems with an empty grid's contents.
    if (panel && panel->activeSelf()) setListofStorage();
    if (panel) panel->setActive(false);
    if (Inventory* main = mainPanelInventory()) main->closeInventory();
    const InventoryScene scene = InventoryScene::current();
    for (const auto* button : {&scene.actionBar, &scene.splitButton, &scene.dropButton})
        if (engine::GameObject* object = button->get()) object->setActive(false);
    // Emptied last, once the contents are back in storageItems; the next opening grants them anew.
    if (Inventory* grid = inv.get()) grid->deleteAllItems();
}

void StorageInventory::addItemsToInventory() {
    Inventory* grid = inv.get();
    if (!grid) return;
    setImportantVariables();
    // Lowered for the whole fill, so the grants leave the inventory record alone, and raised again
    // before the spill is recorded.
    storageflag = false;
    int spilled = 0;
    for (const auto& item : storageItems) {
        // An item this build does not know stays in the record as it is (the record's writes keep it).
        if (!itemDatabase || !itemDatabase->getItemByID(item->itemID)) continue;
        const int lost = grid->grant(item->itemID, item->itemValue, GrantPlacement::NewStacks);
        if (lost <= 0) continue;
        // More stacks than the box has slots: the rest comes out beside the box, for the player.
        std::shared_ptr<Item> rest = itemDatabase->getItemByID(item->itemID);
        rest->itemValue = lost;
        // Each spill turns 0.7 radians further round a circle of radius 1.5: the first lies at
        // offset (1.5, 0, 0), the second at about (1.15, 0, 0.97), so neighbours do not land on
        // one spot.
        const float turn = 0.7f * static_cast<float>(spilled++);
        GroundDrop::drop(rest, transform().position() + engine::Vector3{std::cos(turn), 0, std::sin(turn)} *
                                                            kSpillDistance);
        engine::Log::warning("StorageInventory: the box has no room for " + std::to_string(lost) + " of " +
                             item->itemName + "; they lie beside it");
    }
    grid->stackableSettings();
    storageflag = true;
    // With no spill the box still holds what storageItems lists, so the record needs no rewrite.
    if (spilled == 0) return;
    // The record holds what the box holds now; what lies beside it is the world's.
    setListofStorage();
    if (!storageRecord) storageRecord = engine::Resources::load<ItemDataBaseList>("PlayerStorage");
    if (!storageRecord) return;
    storageRecord->itemList = storageItems;
    grid->SaveStorageData();
}

// The clear comes first, so a missing panel leaves the list empty. Closing calls this ahead of
// deleteAllItems() for the same reason: an emptied grid would wipe the contents.
void StorageInventory::setListofStorage() {
    storageItems.clear();
    if (Inventory* grid = inv.get()) storageItems = grid->getItemList();
}

int StorageInventory::addItemToStorage(int id, int value) {
    setImportantVariables();
    Inventory* grid = inv.get();
    // The panel is needed even for a closed box, since it gives the slot count and saves the
    // record. Without it the whole amount comes back, a negative one as 0.
    if (!grid) return std::max(value, 0);
    if (value < 1) {
        engine::Log::warning("StorageInventory: " + std::to_string(value) + " of item " + std::to_string(id) +
                             " is no amount to store; nothing stored");
        return 0;
    }
    int left = 0;
    engine::GameObject* panel = inventory.get();
    if (panel && panel->activeSelf()) {
        storageflag = false;
        left = grid->grant(id, value, GrantPlacement::NewStacks);
        storageflag = true;
        // Nothing was placed, so neither the list nor the record has to change. A partial fit goes
        // on and returns the remainder.
        if (left == value) {
            engine::Log::warning("StorageInventory: the storage panel has no room for item " +
                                 std::to_string(id));
            return left;
        }
        grid->stackableSettings();
        setListofStorage();
    } else {
        std::shared_ptr<Item> kind = itemDatabase ? itemDatabase->getItemByID(id) : nullptr;
        if (!kind) {
            engine::Log::warning("StorageInventory: no item with id " + std::to_string(id) +
                                 " in the item database; nothing stored");
            return value;
        }
        // The closed box's stacks take the grant as the panel would: parts of at most the item's
        // stack limit, in new stacks, while a slot is free.
        SlotModel contents(std::max(slotCount(*grid), static_cast<int>(storageItems.size())));
        // The model has at least as many slots as there are stacks, so each finds its own index
        // free. Twelve stacks for a ten-slot panel make a twelve-slot model, with no slot left for
        // the grant.
        for (size_t i = 0; i < storageItems.size(); ++i) contents.place(static_cast<int>(i), storageItems[i]);
        left = contents.grant(*kind, value, GrantPlacement::NewStacks);
        if (left == value) {
            engine::Log::warning("StorageInventory: the box is full; item " + std::to_string(id) +
                                 " is not stored");
            return value;
        }
        if (left > 0)
            engine::Log::warning("StorageInventory: the box has room for " + std::to_string(value - left) +
                                 " of item " + std::to_string(id) + " only");
        // The model is a local trial: storageItems keeps its old list until here, so the full-box
        // return above has nothing to undo.
        storageItems = contents.stacks();
    }
    // Both branches arrive with storageItems up to date. If the record cannot be loaded, the units
    // are still in the box and the result still counts just those left over.
    if (!storageRecord) storageRecord = engine::Resources::load<ItemDataBaseList>("PlayerStorage");
    if (!storageRecord) return left;
    storageRecord->itemList = storageItems;
    grid->SaveStorageData();
    return left;
}

// A failed load leaves the pointer null and is tried again on the next call, which is why callers
// still test itemDatabase.
void StorageInventory::setImportantVariables() {
    if (!itemDatabase) itemDatabase = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
}
