#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "items/KeyBindings.h"
#include "items/Item.h"
#include "items/ItemDataBaseList.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class Inventory;
class Tooltip;

// A storage box in the world. Near it the open button shows; a press opens the storage panel
// (an ordinary Inventory) beside the main inventory after a short wait, filled with the box's
// contents. While the panel is closed the contents live in `storageItems`.
class StorageInventory : public engine::Behaviour {
public:
    static constexpr engine::TypeName<StorageInventory> kTypeName{"StorageInventory"};

    StorageInventory();

    engine::Ref<engine::GameObject> StorageButton;
    engine::Ref<engine::GameObject> inventory;
    std::vector<std::shared_ptr<Item>> storageItems;
    std::shared_ptr<ItemDataBaseList> itemDatabase;
    std::shared_ptr<ItemDataBaseList> storageRecord;
    int32_t distanceToOpenStorage = 3;
    float timeToOpenStorage = 0.5f;
    std::shared_ptr<KeyBindings> inputManagerDatabase;
    engine::Ref<Tooltip> tooltip;
    engine::Ref<Inventory> inv;
    engine::Ref<engine::GameObject> player;
    bool showStorage = false;
    // A loot chest keeps the contents it was filled with: it reads no storage record when it starts.
    bool lootChest = false;

    // Clear only while the storage panel is being filled; adds then leave the inventory record alone.
    static inline engine::ClassWide<bool> storageflag{true};

    void start() override;
    void update() override;

    // Toggles showStorage and starts the open-or-close routine.
    void openstorage();
    // Fills the storage panel with fresh copies of storageItems; the inventory record is not written.
    // Stacks the panel has no room for are dropped beside the box as ground items and the storage
    // record is rewritten without them; entries of items this build does not know are not shown and
    // stay in the record as they were.
    void addItemsToInventory();
    // Replaces storageItems with the items of the storage panel's slots.
    void setListofStorage();
    // Stores `value` units of item `id` in new stacks of at most the item's stack limit while the box
    // has a free slot (in the panel when it is open, else in storageItems) and writes the storage
    // record; an unknown id or a full box changes nothing (logged). Returns the units not stored.
    int addItemToStorage(int id, int value);
    // Loads the item database when it is empty.
    void setImportantVariables();

private:
    engine::Routine openOrClose();
    Inventory* mainPanelInventory() const;

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<StorageInventory>& classOperations();
};
