#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "items/ClassEvent.h"
#include "items/KeyBindings.h"
#include "items/Item.h"
#include "items/ItemDataBaseList.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class CraftGrid;
class Inventory;
class Tooltip;

// Ties the player (the object tagged "Player") to the inventory panels: picks the main inventory
// for the slot's bag level, reacts to the item events (a backpack resizes the main inventory, gear
// and consumables change the statistics below), writes the records after a consumption and opens
// and closes the panels with the keys of the KeyBindings asset.
class PlayerInventory : public engine::Behaviour {
public:
    static constexpr engine::TypeName<PlayerInventory> kTypeName{"PlayerInventory"};

    // Picks `inventory` from `inventorys` by the slot's bag level when the component is created.
    PlayerInventory();
    // Builds a player inventory whose panels are known up front and picks `inventory` from them.
    explicit PlayerInventory(std::vector<engine::Ref<engine::GameObject>> panels);

    engine::Ref<engine::GameObject> inventory;
    std::vector<engine::Ref<engine::GameObject>> inventorys;
    engine::Ref<engine::GameObject> characterSystem;
    engine::Ref<engine::GameObject> craftSystem;
    engine::Ref<Inventory> craftSystemInventory;
    engine::Ref<CraftGrid> cS;
    engine::Ref<Inventory> mainInventory;
    engine::Ref<Inventory> characterSystemInventory;
    engine::Ref<Tooltip> toolTip;
    std::shared_ptr<KeyBindings> inputManagerDatabase;
    // What the inventory key does to open the closed main inventory: by default the grid opens
    // itself; a scene with a backpack button presses it instead, so that everything the button
    // does follows the key too.
    std::function<void()> openMainInventory;

    float maxHealth = 100, maxMana = 100, maxDamage = 0, maxArmor = 0;
    float currentHealth = 60, currentMana = 100, currentDamage = 0, currentArmor = 0;
    int32_t normalSize = 12;
    std::shared_ptr<ItemDataBaseList> inventoryRecord, storageRecord;

    // Picks `inventory` from `inventorys` by the slot's bag level (before any component starts).
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    // Re-selects `inventory` for the slot's bag level and makes its Inventory the main inventory.
    void reselectMainInventory();
    // Compacts the main inventory, drops the items beyond `size` at the player's position and
    // resizes the grid; a size missing from the bag table (3, 6, 12, 16, 24) changes nothing.
    void changeInventorySize(int size);
    // Drops into the world every item at list position `size` or later; the list keeps them.
    void dropTheRestItems(int size);
    // Resizes the main inventory by the "Slots" attribute of an equipped backpack.
    void OnBackpack(const std::shared_ptr<Item>& item);
    // Returns the main inventory to its bag's own size when a backpack comes off (the size the bag
    // panel had when the player received it; normalSize for a panel it did not receive).
    void UnEquipBackpack(const std::shared_ptr<Item>& item);
    // Raises (or lowers) the statistic limits by the item's attributes.
    void OnGearItem(const std::shared_ptr<Item>& item);
    void OnUnEquipItem(const std::shared_ptr<Item>& item);
    // Applies a consumable's attributes to the current statistics (capped by the limits) and writes
    // the records 0.5 s later.
    void OnConsumeItem(const std::shared_ptr<Item>& item);
    // Subscribed weapon handlers; they change nothing.
    void EquipWeapon(const std::shared_ptr<Item>& item);
    void UnEquipWeapon(const std::shared_ptr<Item>& item);
    // Write the records through the main inventory (see Inventory).
    void PlayerStorageUpdateList();
    void SaveStorageData();
    void SaveInventoryData();

    // Runs a record write still waiting for its delay now (before the app quits).
    void finishPendingWrites();

private:
    void selectInventory();
    Inventory* ensureMainInventory();
    // Compacts the main inventory, drops what lies beyond columns x rows and resizes the grid.
    void resizeBag(int columns, int rows);
    // The columns and rows of each bag panel before any backpack is worn, by panel.
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::pair<int, int>>> ownSizes_;
    std::vector<std::pair<ClassEvent<const std::shared_ptr<Item>&>*, int>> subscriptions_;

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<PlayerInventory>& classOperations();
};
