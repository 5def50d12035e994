/*
 * Builds and resizes the slot grid of an item panel, and shows or hides the panel. getPrefabs()
 * drives a full build: it caches the layout objects, writes the defaults for the panel's kind,
 * then sizes the grid and fills it with slots from those fields. At run time start() links the
 * panel to the scene, hides it and, for the main inventory, begins restoring the record. The
 * layout steps can also run alone, and some of them look up the cached grid objects first when
 * these are empty. Closing a panel ends in a check over the canvas that may raise
 * AllInventoriesClosed.
 */
#include "items/Inventory.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "items/CraftGrid.h"
#include "items/EquipmentSystem.h"
#include "items/Hotbar.h"
#include "items/InventoryScene.h"
#include "items/ItemHand.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"

namespace {

// A null object still gives a list with one entry, the null itself, so a registered field that is
// not set yields one null element and not an empty list.
std::vector<engine::GameObject*> one(engine::GameObject* object) {
    return {object};
}

// Reads the target once and asks it for its object only when there is one, so an unset reference
// comes out as null instead of being dereferenced.
template <class T>
engine::GameObject* ownerOf(const engine::Ref<T>& ref) {
    T* target = ref.get();
    return target ? target->gameObject() : nullptr;
}

}  // namespace

// The operations buttons, delayed calls and the console reach by name, declared once for the class.
const engine::ClassOperations<Inventory>& Inventory::classOperations() {
    using Ops = engine::ClassOperations<Inventory>;
    // The table is built on the first call and shared by every panel after that. The strings are
    // what callers use: the delayed restore, for example, is scheduled and cancelled as
    // "FetchFromdata", so a name changed here must change there too.
    static const Ops ops{
        Ops::op("openInventory", &Inventory::openInventory),
        Ops::op("closeInventory", &Inventory::closeInventory),
        Ops::op("checkIfAllInventoryClosed", &Inventory::checkIfAllInventoryClosed),
        Ops::op("getPrefabs", &Inventory::getPrefabs),
        Ops::op("setDefaultSettings", &Inventory::setDefaultSettings),
        Ops::op("adjustInventorySize", &Inventory::adjustInventorySize),
        Ops::op("updateSlotAmount", &Inventory::updateSlotAmount),
        Ops::op("updateSlotSize",
                static_cast<void (Inventory::*)()>(&Inventory::updateSlotSize)),  // the form without a size
        Ops::op("updateIconSize",
                static_cast<void (Inventory::*)()>(&Inventory::updateIconSize)),  // the form without a size
        Ops::op("updatePadding", &Inventory::updatePadding),
        Ops::op("Assi", &Inventory::Assi),
        Ops::op("addItemToInventory", &Inventory::addItemToInventory),
        Ops::op("addAllItemsToInventory", &Inventory::addAllItemsToInventory),
        Ops::op("stackableSettings", &Inventory::stackableSettings),
        Ops::op("updateItemList", &Inventory::updateItemList),
        Ops::op("OnUpdateItemList", &Inventory::OnUpdateItemList),
        Ops::op("updateItemIndex", &Inventory::updateItemIndex),
        Ops::op("deleteAllItems", &Inventory::deleteAllItems),
        Ops::op("sortItems", &Inventory::sortItems),
        Ops::op("ConsumeItemFunction", &Inventory::ConsumeItemFunction),
        Ops::op("SaveInventoryData", &Inventory::SaveInventoryData),
        Ops::op("SaveStorageData", &Inventory::SaveStorageData),
        Ops::op("updateDataBaseStroage", &Inventory::updateDataBaseStroage),
        Ops::op("PlayerStorageUpdateList", &Inventory::PlayerStorageUpdateList),
        Ops::op("ReturnInventoryData", &Inventory::ReturnInventoryData),
        Ops::op("ReturnStorageData", &Inventory::ReturnStorageData),
        Ops::op("FetchDataBaseStroage", &Inventory::FetchDataBaseStroage),
        Ops::op("FetchFromdata", &Inventory::FetchFromdata),
        Ops::op("HandleHelpDlg", &Inventory::HandleHelpDlg),
    };
    return ops;
}

Inventory::Inventory() {
    bindOperations(classOperations());

    // Each callback reads its field when it is asked, not now. The fields are still empty in the
    // constructor and get replaced later, for instance when updateSlotAmount() creates a
    // container.
    registerObjectField("PanelRectTransform", [this] { return one(ownerOf(PanelRectTransform)); });
    registerObjectField("PanelImage", [this] { return one(ownerOf(PanelImage)); });
    registerObjectField("SlotContainer", [this] { return one(SlotContainer.get()); });
    registerObjectField("DraggingItemContainer", [this] { return one(DraggingItemContainer.get()); });
    registerObjectField("SlotContainerRectTransform",
                        [this] { return one(ownerOf(SlotContainerRectTransform)); });
    registerObjectField("SlotGridLayout", [this] { return one(ownerOf(SlotGridLayout)); });
    registerObjectField("SlotGridRectTransform", [this] { return one(ownerOf(SlotGridRectTransform)); });
    registerObjectField("StoragePannel", [this] { return one(StoragePannel.get()); });
    registerObjectField("InventoryPannel", [this] { return one(InventoryPannel.get()); });
}

// ---- lifecycle ----

void Inventory::start() {
    // Without a scene source the panel keeps the references it already has. With one, a missing
    // storage panel leaves StoragePannel alone, while InventoryPannel takes over whatever the
    // scene reports.
    if (InventoryScene::source) {
        const InventoryScene scene = InventoryScene::current();
        if (scene.storagePanel) StoragePannel = scene.storagePanel;
        InventoryPannel = scene.mainPanel;
    }
    // From here on show() no longer records an early opening; the flag matters only for the hiding
    // decision just below.
    started_ = true;
    // Panels start hidden, except the hotbar and a panel opened before its first frame (a storage
    // box opened for the first time).
    if (!getComponent<Hotbar>() && !shownBeforeStart_) gameObject()->setActive(false);
    inventoryRecord = engine::Resources::load<ItemDataBaseList>("InventoryStorage");
    updateItemList();
    // A grant before this start restored the record already.
    if (gameObject()->compareTag("MainInventory") && !recordRestored_) FetchDataBaseStroage();
    inputManagerDatabase = engine::Resources::load<KeyBindings>("InputManager");
}

// Placement gives new stacks a provisional indexItemInList. Renumbering every frame brings those
// values in line with the list again, which deleteItem() depends on because it erases by that
// index.
void Inventory::update() {
    updateItemIndex();
}

// ---- building and layout ----

void Inventory::getPrefabs() {
    loadTemplate(prefabCanvasWithPanel, "Prefabs/Canvas - Inventory");
    loadTemplate(prefabSlot, "Prefabs/Slot - Inventory");
    loadTemplate(prefabSlotContainer, "Prefabs/Slots - Inventory");
    loadTemplate(prefabItem, "Prefabs/Item");
    loadTemplate(prefabDraggingItemContainer, "Prefabs/DraggingItem");
    loadTemplate(prefabPanel, "Prefabs/Panel - Inventory");
    database();
    setImportantVariables();
    // Has to come before the calls below, which compute from the size and padding fields. It also
    // means that a rebuild overwrites any values tuned on the panel before.
    setDefaultSettings();
    adjustInventorySize();
    updateSlotAmount(width, height);
    updateSlotSize();
    updatePadding();
}

// When the panel has no slot container, SlotContainer becomes null and the method stops, so the
// grid references keep what they held before. Callers therefore still test the reference they need
// after calling this.
void Inventory::setImportantVariables() {
    PanelRectTransform = &engine::RectTransform::of(*gameObject());
    if (engine::GameObject* background = panel_layout::background(gameObject()))
        PanelImage = background->getComponent<engine::Image>();
    engine::GameObject* container = panel_layout::slotContainer(gameObject());
    SlotContainer = container;
    if (!container) return;
    SlotGridLayout = container->getComponent<engine::GridLayoutGroup>();
    SlotGridRectTransform = &engine::RectTransform::of(*container);
    // Both names refer to the same rectangle, that of the container object, which also carries the
    // grid layout.
    SlotContainerRectTransform = SlotGridRectTransform;
}

void Inventory::setDefaultSettings() {
    // The member order is the order of the numbers in the rows below: leftRight serves both sides,
    // and bottom comes before top.
    struct Defaults {
        int width, height, slotSize, betweenX, betweenY, leftRight, bottom, top;
    };
    static constexpr Defaults plain{5, 5, 50, 5, 5, 10, 10, 35};
    static constexpr Defaults hotbar{9, 1, 50, 5, 5, 10, 10, 10};
    static constexpr Defaults craft{3, 3, 55, 5, 5, 25, 95, 35};
    static constexpr Defaults equipment{2, 4, 50, 100, 20, 10, 10, 35};
    const bool isEquipment = getComponent<EquipmentSystem>() != nullptr;
    const bool isHotbar = getComponent<Hotbar>() != nullptr;
    const bool isCraft = getComponent<CraftGrid>() != nullptr;
    // The first match wins in the order hotbar, craft grid, equipment, so a panel carrying both a
    // Hotbar and a CraftGrid is laid out as a hotbar. The last branch needs no test, because the
    // plain case has already ruled out a panel with none of the three.
    const Defaults& d = (!isEquipment && !isHotbar && !isCraft) ? plain
                        : isHotbar                              ? hotbar
                        : isCraft                               ? craft
                                                                : equipment;
    width = d.width;
    height = d.height;
    slotSize = d.slotSize;
    // The icon size is the same for every kind, so it is not part of the table.
    iconSize = 100;
    paddingBetweenX = d.betweenX;
    paddingBetweenY = d.betweenY;
    paddingLeft = paddingRight = d.leftRight;
    paddingBottom = d.bottom;
    paddingTop = d.top;
}

void Inventory::adjustInventorySize() {
    if (!SlotGridRectTransform) setImportantVariables();
    engine::RectTransform* grid = SlotGridRectTransform.get();
    if (!grid) return;
    // There is one gap fewer than there are columns. With the plain defaults this is 5 * 50 + 5 *
    // 4 + 10 + 10 = 290, and with the hotbar's 9 * 50 + 5 * 8 + 10 + 10 = 510.
    const int gridWidth = width * slotSize + paddingBetweenX * (width - 1) + paddingLeft + paddingRight;
    grid->setSizeDelta({static_cast<float>(gridWidth), 0});
}

void Inventory::updateSlotAmount() {
    updateSlotAmount(width, height);
}

// Works on the slots as they are now and changes only the difference, so slots that stay keep
// their views. Surplus slots go from the end, and the stacks they held are collected and placed
// again once the count is right. Going from 25 to 20 slots with stacks in slots 3, 22 and 25
// collects the stack of 25 first, then that of 22, and these two then go into the first free slots
// in that order.
void Inventory::updateSlotAmount(int columns, int rows) {
    loadTemplate(prefabSlot, "Prefabs/Slot - Inventory");
    // A panel without a container gets one from the template, and all references to it are set
    // here because the rest of the method and the layout steps work through them.
    if (!SlotContainer) {
        if (loadTemplate(prefabSlotContainer, "Prefabs/Slots - Inventory")) {
            engine::GameObject* container = engine::instantiate(*prefabSlotContainer, &transform());
            SlotContainer = container;
            SlotContainerRectTransform = &engine::RectTransform::of(*container);
            SlotGridRectTransform = SlotContainerRectTransform;
            SlotGridLayout = container->getComponent<engine::GridLayoutGroup>();
        }
    }
    engine::GameObject* container = SlotContainer.get();
    if (!container) {
        engine::Log::error("Inventory: \"" + gameObject()->name() +
                           "\" has no slot container; slots left as they are");
        return;
    }
    container->transform().setLocalPosition(engine::Vector3::zero());

    std::vector<engine::GameObject*> slotList;
    // Only children tagged "Slot" count; anything else in the container is neither counted nor
    // removed.
    for (int i = 0; i < container->transform().childCount(); ++i) {
        engine::GameObject* child = container->transform().getChild(i)->gameObject();
        if (child->compareTag("Slot")) slotList.push_back(child);
    }
    // A negative column or row count is treated as zero, which removes every slot. Clamping each
    // factor also keeps two negative numbers from multiplying to a positive count.
    const size_t wanted = static_cast<size_t>(std::max(0, columns) * std::max(0, rows));
    std::vector<ItemPtr> displaced;
    while (slotList.size() > wanted) {
        engine::GameObject* last = slotList.back();
        if (ItemPtr item = itemOf(last)) {
            displaced.push_back(item);
            // The cache must lose the item together with its slot, since the size test further
            // down compares the remaining entries with the wanted count.
            std::erase(ItemsInInventory, item);
        }
        slotList.pop_back();
        // The slot has to be gone at once: the free-slot search below runs in this same call and
        // must not find a slot that is about to disappear.
        engine::GameObject::destroyImmediate(last);
    }
    // Names continue from the current count, so growing from 20 slots names the next one "21".
    // Without a template the loop stops and the panel keeps the slots it has.
    while (slotList.size() < wanted) {
        if (!prefabSlot) {
            engine::Log::error("Inventory: the slot template \"Prefabs/Slot - Inventory\" is missing");
            break;
        }
        engine::GameObject* slot = engine::instantiate(*prefabSlot, &container->transform());
        slot->setName(std::to_string(slotList.size() + 1));
        slotList.push_back(slot);
    }
    // With as many listed items as slots there is no room, and the displaced stacks are not placed
    // again. The same holds for those still waiting when the search finds no free slot.
    if (ItemsInInventory.size() < wanted) {
        for (const ItemPtr& item : displaced) {
            engine::GameObject* slot = firstFreeSlot();
            if (!slot) break;
            // The stack comes back as an item looked up by id and given the old amount, not as the
            // old object, so a pointer to the displaced item does not match the one now in the
            // slot.
            ItemPtr copy = database() ? database()->getItemByID(item->itemID) : nullptr;
            if (!copy) {
                engine::Log::warning("Inventory: no item with id " + std::to_string(item->itemID) +
                                     " in the item database; the displaced stack is not placed again");
                continue;
            }
            copy->itemValue = item->itemValue;
            copy->indexItemInList = static_cast<int32_t>(ItemsInInventory.size()) - 1;
            placeView(*slot, copy, true);
            stackableSettings();
            updateItemList();
        }
    }
    setImportantVariables();
}

void Inventory::updateSlotSize() {
    updateSlotSize(slotSize);
}

void Inventory::updateSlotSize(int size) {
    if (!SlotGridLayout) setImportantVariables();
    // The lookup above may still find no grid; then only the item views are resized.
    if (auto* grid = SlotGridLayout.get())
        grid->cellSize = {static_cast<float>(size), static_cast<float>(size)};
    updateItemSize();
}

void Inventory::updateIconSize() {
    updateIconSize(iconSize);
}

void Inventory::updateIconSize(int size) {
    for (engine::GameObject* slot : slots()) {
        engine::GameObject* view = itemViewOf(slot);
        // Empty slots have no view and are passed over.
        if (!view) continue;
        if (engine::GameObject* icon = panel_layout::icon(view))
            engine::RectTransform::of(*icon).setSizeDelta(
                {static_cast<float>(size), static_cast<float>(size)});
    }
    updateItemSize();
}

void Inventory::updatePadding(int, int) {
    updatePadding();
}

void Inventory::updatePadding() {
    if (!SlotGridLayout) setImportantVariables();
    auto* grid = SlotGridLayout.get();
    if (!grid) return;
    grid->spacing = {static_cast<float>(paddingBetweenX), static_cast<float>(paddingBetweenY)};
    grid->padding.bottom = paddingBottom;
    grid->padding.right = paddingRight;
    grid->padding.left = paddingLeft;
    grid->padding.top = paddingTop;
}

// Copies the look into the panel's own image instead of exchanging the component, so references
// such as PanelImage stay valid. Without a background image nothing happens.
void Inventory::changeInventoryPanelDesign(const engine::Image& image) {
    engine::GameObject* background = panel_layout::background(gameObject());
    auto* target = background ? background->getComponent<engine::Image>() : nullptr;
    if (!target) return;
    target->sprite = image.sprite;
    target->color = image.color;
    target->material = image.material;
    target->type = image.type;
    target->fillCenter = image.fillCenter;
}

bool Inventory::characterSystem() const {
    return getComponent<EquipmentSystem>() != nullptr;
}

void Inventory::Assi() {
    if (InventoryScene::source) InventoryPannel = InventoryScene::current().mainPanel;
}

// ---- opening and closing ----

void Inventory::openInventory() {
    // The panel is active before the event goes out, so listeners find it open.
    show();
    InventoryOpen.invoke();
}

void Inventory::show() {
    // The flag is set before the activation, so that start() finds it whenever it runs; without it
    // start() would hide the panel that was just opened.
    if (!started_) shownBeforeStart_ = true;
    gameObject()->setActive(true);
}

void Inventory::closeInventory() {
    if (engine::GameObject* bar = InventoryScene::current().actionBar.get()) bar->setActive(false);
    for (engine::GameObject* area : panel_layout::itemActionAreas(InventoryPannel.get()))
        if (area) area->setActive(false);
    // This panel must be inactive before the check runs, or the check would find it open and
    // AllInventoriesClosed would not be raised.
    gameObject()->setActive(false);
    checkIfAllInventoryClosed();
}

// Keeps no memory of earlier results, so every call that finds nothing open raises the event
// again. A missing canvas or one without children raises nothing.
void Inventory::checkIfAllInventoryClosed() {
    static constexpr std::array<std::string_view, 4> panelTags{"EquipmentSystem", "Panel", "MainInventory",
                                                               "CraftSystem"};
    engine::GameObject* canvas = engine::GameObject::findWithTag("Canvas");
    if (!canvas) return;
    const int count = canvas->transform().childCount();
    if (count == 0) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* child = canvas->transform().getChild(i)->gameObject();
        // Looks at the child's own active flag only. An active child with none of the four tags
        // does not count as an open inventory.
        if (!child->activeSelf()) continue;
        for (std::string_view tag : panelTags)
            if (child->compareTag(tag)) return;
    }
    AllInventoriesClosed.invoke();
}

