#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/ClassEvent.h"
#include "items/KeyBindings.h"
#include "items/Item.h"
#include "items/ItemDataBaseList.h"
#include "items/RecordText.h"
#include "items/SlotModel.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Prefab.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// The grid behind every item panel (main inventory, storage panel, equipment panel, craft grid,
// hotbar). The panel's fixed children (frame, slot container, title, item-action areas) are named
// in panel_layout; each slot holds at most one item view (an object with an ItemOnObject). The
// slots are the truth: ItemsInInventory is a cache rebuilt from them by updateItemList().
class Inventory : public engine::Behaviour {
public:
    static constexpr engine::TypeName<Inventory> kTypeName{"Inventory"};

    using ItemPtr = std::shared_ptr<Item>;

    Inventory();

    // ---- templates and assets (loaded by name when empty) ----
    std::shared_ptr<engine::Prefab> prefabCanvasWithPanel;
    std::shared_ptr<engine::Prefab> prefabSlot;
    std::shared_ptr<engine::Prefab> prefabSlotContainer;
    std::shared_ptr<engine::Prefab> prefabItem;
    std::shared_ptr<engine::Prefab> prefabDraggingItemContainer;
    std::shared_ptr<engine::Prefab> prefabPanel;
    std::shared_ptr<ItemDataBaseList> itemDatabase;

    // ---- layout objects ----
    std::string inventoryTitle;
    engine::Ref<engine::RectTransform> PanelRectTransform;
    engine::Ref<engine::Image> PanelImage;
    engine::Ref<engine::GameObject> SlotContainer;
    engine::Ref<engine::GameObject> DraggingItemContainer;
    engine::Ref<engine::RectTransform> SlotContainerRectTransform;
    engine::Ref<engine::GridLayoutGroup> SlotGridLayout;
    engine::Ref<engine::RectTransform> SlotGridRectTransform;

    bool mainInventory = false;

    // ---- contents ----
    std::vector<ItemPtr> ItemsInInventory;
    std::vector<ItemPtr> LoadInventoryList;
    std::vector<ItemPtr> LoadStorageList;
    std::shared_ptr<ItemDataBaseList> inventoryRecord;
    std::shared_ptr<ItemDataBaseList> storageRecord;

    // ---- settings (the plain panel's defaults until the scene tunes them) ----
    int32_t height = 5;
    int32_t width = 5;
    bool stackable = true;
    int32_t slotSize = 50;
    int32_t iconSize = 100;
    int32_t paddingBetweenX = 5;
    int32_t paddingBetweenY = 5;
    int32_t paddingLeft = 10;
    int32_t paddingRight = 10;
    int32_t paddingBottom = 10;
    int32_t paddingTop = 35;
    int32_t positionNumberX = 18;
    int32_t positionNumberY = -18;

    std::shared_ptr<KeyBindings> inputManagerDatabase;
    engine::Ref<engine::GameObject> StoragePannel;
    engine::Ref<engine::GameObject> InventoryPannel;
    bool isFetch = false;
    int32_t applecount = 0;
    int32_t coconutcount = 0;

    // ---- class-wide events ----
    static inline ClassEvent<const ItemPtr&> ItemConsumed{"Inventory::ItemConsumed"};
    static inline ClassEvent<const ItemPtr&> ItemEquip{"Inventory::ItemEquip"};
    static inline ClassEvent<const ItemPtr&> UnEquipItem{"Inventory::UnEquipItem"};
    static inline ClassEvent<> InventoryOpen{"Inventory::InventoryOpen"};
    static inline ClassEvent<> AllInventoriesClosed{"Inventory::AllInventoriesClosed"};
    // Raised while the main inventory rewrites its record, before the write, with the panel and the
    // items of its slots in slot order; the game's goal checks listen here.
    static inline ClassEvent<Inventory&, const std::vector<ItemPtr>&> RecordRebuilt{
        "Inventory::RecordRebuilt"};
    // Raised with the item's name when a grant places a new stack (the first-pickup help listens).
    static inline ClassEvent<const std::string&> HelpWanted{"Inventory::HelpWanted"};

    void start() override;
    void update() override;

    // ---- building and layout ----
    // Loads the missing templates and the item database, then lays the panel out from its kind's
    // default settings.
    void getPrefabs();
    // Caches the panel rectangle, the background image, the slot container and its grid.
    void setImportantVariables();
    // Writes the default settings of the panel's kind (plain, Hotbar, CraftGrid, EquipmentSystem).
    void setDefaultSettings();
    // Sizes the grid rectangle to `width` columns of slots plus spacing and padding; height 0.
    void adjustInventorySize();
    // Makes the slot count `width` × `height`: removes the last slots (their stacks are placed again,
    // with their amounts, while free slots remain) or appends slots named by their 1-based position.
    void updateSlotAmount(int width, int height);
    void updateSlotAmount();
    // Sets the grid cell to a square of `slotSize` (the field, or the argument without storing it),
    // then resizes the item views to the field.
    void updateSlotSize();
    void updateSlotSize(int slotSize);
    // Resizes every item view and its cover to `slotSize`.
    void updateItemSize();
    // Resizes every icon to `iconSize` (field or argument), then the item views.
    void updateIconSize();
    void updateIconSize(int iconSize);
    // Applies spacing and padding from the fields; the arguments are ignored.
    void updatePadding(int spacingBetweenX, int spacingBetweenY);
    void updatePadding();
    // Copies picture, colour, material, type and fill-centre of `image` onto the panel background.
    void changeInventoryPanelDesign(const engine::Image& image);
    // Returns true when the panel carries an EquipmentSystem.
    bool characterSystem() const;
    // Re-reads InventoryPannel from the scene (InventoryScene).
    void Assi();

    // ---- opening and closing ----
    // Shows the panel and raises InventoryOpen.
    void openInventory();
    // Shows the panel; a panel shown before its start step stays shown through it.
    void show();
    // Hides the controller's button bar, the item-action areas of InventoryPannel and the panel, then
    // checks whether every inventory is closed.
    void closeInventory();
    // Raises AllInventoriesClosed when no direct child of the canvas tagged "Canvas" is an open
    // inventory panel (tag "EquipmentSystem", "Panel", "MainInventory" or "CraftSystem").
    void checkIfAllInventoryClosed();

    // ---- adding ----
    // Places `amount` units of item `id` in stack-sized parts (full stacks for amounts above the
    // item's maxStack) as `placement` says, then refreshes the list and the amount texts and writes
    // the inventory record once (unless restoring or filling the storage panel). The main inventory
    // restores its record first when it has not yet, so a grant never overwrites it. Returns the
    // units it could not place: 0 when all fit, `amount` for an unknown id; nothing is placed and 0
    // returned for an amount below 1 (logged).
    int grant(int id, int amount, GrantPlacement placement = GrantPlacement::MergeFirst);
    // Returns the new view holding `value` units of item `id` in the first free slot (1 unit when
    // `value` or the template amount exceeds maxStack), or nullptr when no slot is free, the id is
    // unknown or `value` is below 1. Rewrites the inventory record unless restoring or filling the
    // storage panel.
    engine::GameObject* addItemToInventory(int id, int value);
    // Places a fresh copy of item `id` with its template amount in the first free slot, then
    // refreshes texts and the item list; nothing is placed when no slot is free.
    void addItemToInventory(int id);
    // Places a new stack in the first free slot other than `ignoreSlot` (1 unit when the template
    // amount reaches maxStack or `itemValue` exceeds it); no record write, no help check; an amount
    // below 1 places nothing.
    void addItemToInventory(int ignoreSlot, int itemID, int itemValue);
    // The same as the form above without a slot to skip.
    void addItemToInventoryStorage(int itemID, int value);
    // Places the records of ItemsInInventory themselves into free slots; those without room are skipped.
    void addAllItemsToInventory();

    // ---- stacking ----
    // Returns true after adding `itemValue` to the first stack of `itemID` with room for all of it;
    // false, changing nothing, when no single stack has room or `itemValue` is below 1.
    bool addToExistingStack(int itemID, int itemValue);
    // Returns true when some stack of `itemID` has room for `itemValue`; changes nothing.
    bool hasStackWithRoom(int itemID, int itemValue);
    // Refreshes the amount texts: hidden for items that do not stack, else the amount at
    // (positionNumberX, positionNumberY), shown when `stackable` is set.
    void stackableSettings();
    // Refreshes the amount texts of stacking items only, shown per `stackable`, placed at `posi`.
    void stackableSettings(bool stackable, engine::Vector3 posi);

    // ---- lists and lookups ----
    // Rebuilds ItemsInInventory from the occupied slots in slot order.
    void updateItemList();
    void OnUpdateItemList();
    // Sets each listed item's indexItemInList to its list position.
    void updateItemIndex();
    // Returns a new list of the items of the occupied slots, in slot order.
    std::vector<ItemPtr> getItemList() const;
    // The stacks lying in the slots now, in slot order (a stack held in a drag in its slot): views on
    // their way out and stacks of no units are not counted.
    std::vector<ItemPtr> stacksInSlots() const;
    // Returns the view showing exactly `item`, or nullptr.
    engine::GameObject* getItemGameObject(const ItemPtr& item) const;
    // Returns the first view whose item has the same name as `item`, or nullptr.
    engine::GameObject* getItemGameObjectByName(const ItemPtr& item) const;
    // Returns the index of the first slot (empty slots count) showing exactly `item`, or -1.
    int getPositionOfItem(const ItemPtr& item) const;

    // ---- removing and ordering ----
    // Removes every entry at the positions held by `item`'s indexItemInList; slots untouched.
    void deleteItem(const ItemPtr& item);
    // Removes every entry that is `item`; slots untouched.
    void deleteItemFromInventory(const ItemPtr& item);
    // Removes every entry that is `item` and destroys the first view showing it (at frame end).
    void deleteItemFromInventoryWithGameObject(const ItemPtr& item);
    // Destroys every item view at the end of the frame; until then the slots stay occupied.
    void deleteAllItems();
    // Moves the views into the lowest slots, keeping their order.
    void sortItems();

    // ---- item events ----
    // Each raises its class-wide event for `item`.
    void ConsumeItem(const ItemPtr& item);
    void EquiptItem(const ItemPtr& item);
    void UnEquipItem1(const ItemPtr& item);
    // Raises ItemConsumed for the item of the view pressed last, if any.
    void ConsumeItemFunction();

    // ---- records ----
    // Writes the inventory record list under "DataInventory" + slot and flushes the store. Items
    // lying in a craft grid are the player's too: the record holds them after the list, so that
    // they come back into the backpack however the game ends.
    void SaveInventoryData();
    // Rebuilds the inventory record list from this panel's slots and writes the record, without
    // RecordRebuilt (for a craft grid that changed while the backpack did not); while a restore is
    // pending, the write waits for its end.
    void rewriteRecord();
    // Writes the storage record list under "DataStorage" + slot and flushes the store.
    void SaveStorageData();
    // Rebuilds the inventory record list from this panel's slots, raises RecordRebuilt and writes
    // the inventory record. While a restore is pending the write waits for its end; a main
    // inventory that has not restored yet restores first. Any other panel rewrites the record from
    // the main inventory (InventoryPannel) instead, or not at all when it has none.
    void updateDataBaseStroage();
    // Rebuilds and writes the storage record from the storage panel and the inventory record from
    // the main inventory panel, each only while that panel is shown.
    void PlayerStorageUpdateList();
    // Reads the inventory record into LoadInventoryList; an absent or damaged record leaves it alone.
    void ReturnInventoryData();
    // Reads the storage record into LoadStorageList; an absent or damaged record leaves it alone.
    void ReturnStorageData();
    // Empties the panel at once and restores it from the inventory record 0.5 s later.
    void FetchDataBaseStroage();
    // Refills the panel from the inventory record without rewriting it: each entry as a grant of
    // its amount in new stacks (so an amount above maxStack comes back as full stacks and the
    // rest); entries below 1 unit are skipped (logged). Afterwards ItemsInInventory matches the
    // slots.
    void FetchFromdata();
    // Moves every stack of `from` (another backpack panel, e.g. the smaller bag when the bigger one
    // takes over) into the slot of the same number here, else the first free one, views and records
    // as they are, so that what refers to a stack (a hotbar shortcut) still does. This panel then
    // holds the backpack: it does not refill from the record. A restore pending in `from` completes
    // first. Stacks that find no slot stay in `from` (logged).
    void takeOverStacks(Inventory& from);
    // Asks for the first-pickup help of `itemhelp` (raises HelpWanted).
    void HandleHelpDlg(const std::string& itemhelp);
    // True between FetchDataBaseStroage and FetchFromdata.
    bool restorePending() const { return restorePending_; }
    // True once FetchFromdata has run on this panel.
    bool recordRestored() const { return recordRestored_; }
    // Completes a pending restore now when a record write waits for it (before the app quits).
    void finishPendingWrites();

    // ---- slots ----
    // Returns the slot objects (children of the slot container) in order.
    std::vector<engine::GameObject*> slots() const;
    // Returns the item view of `slot` (its first child, when it carries an ItemOnObject), or nullptr.
    static engine::GameObject* itemViewOf(const engine::GameObject* slot);
    // Returns the item shown in `slot`, or nullptr when it is not occupied.
    static ItemPtr itemOf(const engine::GameObject* slot);
    // Takes an item view out of its slot now, so that the slot is free and the stack gone for every
    // read and grant from here on, and destroys it at the end of the frame; onViewRemoved runs first.
    static void removeView(engine::GameObject* view);
    // What goes with a view that removeView takes out (its shortcut on the hotbar); the scene
    // installs it.
    static inline engine::ClassWide<std::function<void(engine::GameObject& view)>> onViewRemoved;

private:
    // The panel's stacks as a model, by identity, in slot order; a slot that anything else takes up
    // (a view on its way out) is taken in the model too.
    SlotModel modelOfSlots() const;
    engine::GameObject* firstFreeSlot(int ignoreSlot = -1) const;
    engine::GameObject* placeView(engine::GameObject& slot, const ItemPtr& item, bool setIcon);
    engine::GameObject* addStack(int ignoreSlot, int itemID, int itemValue);
    // Places a copy of `kind` holding `value` units (as given) in `slot`; returns its view.
    engine::GameObject* placeStack(engine::GameObject& slot, const ItemPtr& kind, int value);
    // Restores the main inventory's record now when it has not been restored yet (a pending
    // restore runs at once).
    void restoreBeforeGrant();
    // Rebuilds the inventory record list from this panel's slots (raising RecordRebuilt when
    // `announce`) and writes the record; waits for a pending restore, restores first when needed.
    void writeFromSlots(bool announce);
    bool shownBeforeStart_ = false;
    bool loadTemplate(std::shared_ptr<engine::Prefab>& field, const char* path);
    std::shared_ptr<ItemDataBaseList>& database();
    static bool readRecord(const std::string& key, std::vector<ItemPtr>& into);
    static void writeRecord(const std::string& key, const std::vector<ItemPtr>& list);
    void rebuildFromSlots(ItemDataBaseList& list, engine::GameObject* panel);

    bool restorePending_ = false;
    bool writeAfterRestore_ = false;
    bool recordRestored_ = false;
    bool started_ = false;

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<Inventory>& classOperations();
};
