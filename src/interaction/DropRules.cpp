/*
 * Decides what a released item does on each kind of panel and on the ground. The handlers tell a
 * drop on an empty slot from a drop onto another item; on plain, hotbar and craft panels the
 * latter goes through stackRows first, and the panel's own rule decides only when no row applied.
 * Equip and unequip events are raised here, next to the move that calls for them. A move between
 * the backpack and the storage box also rewrites both saved lists, which needs the view to be in
 * its new slot already.
 */
#include "gameplay/BackpackScreen.h"
#include "interaction/ConsumeItem.h"
#include "interaction/DragDrop.h"
#include "interaction/DragItem.h"
#include "interaction/ItemViews.h"
#include "interaction/SplitItem.h"
#include "interaction/WornItems.h"
#include "items/CraftGrid.h"
#include "items/EquipmentSystem.h"
#include "items/GroundDrop.h"
#include "items/Inventory.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/data/Resources.h"

namespace dragrules {

void equip(const std::shared_ptr<Item>& item) {
    Inventory::ItemEquip.invoke(item);
}

void unequip(const std::shared_ptr<Item>& item) {
    Inventory::UnEquipItem.invoke(item);
}

}  // namespace dragrules

namespace {

using dragrules::equip;
using dragrules::unequip;

bool tagged(const engine::GameObject* object, std::string_view tag) {
    return object && object->compareTag(tag);
}

bool carriesEquipment(const engine::GameObject* panel) {
    return panel && panel->getComponent<EquipmentSystem>();
}

bool isMainPanel(const engine::GameObject* panel) {
    // Either the tag or the name is enough, so a panel without the tag still counts under this
    // exact name.
    return panel && (panel->compareTag("MainInventory") || panel->name() == "Panel - Inventory(Clone)");
}

bool isStoragePanel(const engine::GameObject* panel) {
    return panel && panel->name() == "Panel - Storage";
}

void hideChildren34(Inventory* inventory) {
    engine::GameObject* panel = inventory ? inventory->gameObject() : nullptr;
    if (!panel) return;
    for (int index : {3, 4})
        if (engine::Transform* child = panel->transform().getChild(index))
            child->gameObject()->setActive(false);
}

void hideSplitAndDrop(const engine::GameObject& view) {
    if (BackpackScreen* screen = engine::partOf<BackpackScreen>(view)) screen->hideStackButtons();
}

// The records of the views in a panel's slots, in slot order, empty slots skipped.
std::vector<std::shared_ptr<Item>> recordsOf(const engine::GameObject* panel) {
    std::vector<std::shared_ptr<Item>> out;
    const engine::GameObject* container = panel_layout::slotContainer(panel);
    // A panel without a slot container yields an empty list, which callers cannot tell from a
    // panel with no items.
    if (!container) return out;
    for (int i = 0; i < container->transform().childCount(); ++i)
        if (auto item = Inventory::itemOf(panel_layout::childAt(container, i)))
            out.push_back(std::move(item));
    return out;
}

}  // namespace

// ---- the four kinds of panel ----

void DragItem::plainPanel(Drop& drop) {
    engine::GameObject* parent = drop.target->parentObject();
    engine::GameObject* grand = parent ? parent->parentObject() : nullptr;
    // The pointer may have hit the result slot itself, a view in it or that view's icon, so three
    // levels are tested. Nothing can be dropped there.
    if (tagged(drop.target, "ResultSlot") || tagged(parent, "ResultSlot") || tagged(grand, "ResultSlot")) {
        drop.returnView(oldSlot.get());
        return;
    }
    if (!drop.onItem) {
        if (!drop.placeOrReturn(oldSlot.get())) return;
        // Must follow the placing, because it compares the panel the view now sits in with the
        // panel of the old slot.
        storageTransfer();
        unequipLeavingEquipment(drop);
        return;
    }
    if (drop.stackRows(oldSlot.get()) == Drop::Row::None) otherItemRows(drop, true);
    engine::GameObject* box = draggedItemBox.get();
    engine::GameObject* targetParent = drop.targetView ? drop.targetView->parentObject() : nullptr;
    if (box && box->transform().childCount() > 0 && targetParent &&
        targetParent->name() == "DraggingItem(Clone)")
        drop.returnView(oldSlot.get());
    if (Inventory* own = inventory.get()) own->PlayerStorageUpdateList();
    hideChildren34(inventory.get());
    hideSplitAndDrop(*gameObject());
}

void DragItem::hotbarPanel(Drop& drop) {
    if (!drop.onItem) {
        if (drop.placeOrReturn(oldSlot.get())) unequipLeavingEquipment(drop);
        return;
    }
    // Only a split needs more work here; after the other rows that applied, the drop is finished.
    const Drop::Row row = drop.stackRows(oldSlot.get());
    if (row == Drop::Row::Split) {
        itemviews::settleTwins(drop.view);
        // The target's twin shows the target's own record from now on.
        if (engine::GameObject* twin = itemviews::twinOf(drop.targetView)) {
            if (auto* shown = twin->getComponent<ItemOnObject>()) shown->item = drop.T;
            if (auto* consume = twin->getComponent<ConsumeItem>()) consume->item = drop.T;
        }
        auto* split = drop.targetView->getComponent<SplitItem>();
        if (Inventory* inv = split ? split->inv.get() : nullptr) inv->stackableSettings();
        return;
    }
    if (row != Drop::Row::None) return;
    // Two different items pass this test, and so do two full stacks of one item: 10 and 10 of 10
    // leave no rest. A worn item goes back instead, since a swap would push the hotbar's item into
    // an equipment slot.
    if (!drop.fits && drop.rest == 0 && !drop.fromEquipment) {
        drop.swap(oldSlot.get());
        // The displaced view now lies in the main inventory itself, where its twin would show the
        // same item a second time.
        if (tagged(drop.oldPanel, "MainInventory")) itemviews::destroyTwin(drop.targetView);
    } else {
        drop.returnView(oldSlot.get());
    }
}

void DragItem::equipmentPanel(Drop& drop) {
    const std::shared_ptr<Item>& D = drop.D;
    const std::shared_ptr<Item>& T = drop.T;
    if (drop.onItem) {
        // Worn items are exchanged only within one kind, and stacks are not merged on this panel.
        if (drop.identical || drop.twins || D->itemType != T->itemType) {
            drop.returnView(oldSlot.get());
            return;
        }
        // Read before the swap, which moves the target view into the old panel and would make the
        // two equal.
        const bool fromElsewhere = itemviews::panelOfView(drop.targetView) != drop.oldPanel;
        drop.swap(oldSlot.get());
        // An exchange inside the equipment panel leaves both items worn, so no event is raised.
        if (!fromElsewhere) return;
        // This kind takes the old item off before the new one goes on; the other kinds raise the
        // events the other way round, and an exchanged Backpack raises no unequip at all.
        if (D->itemType == ItemType::Korvex_Weapon) {
            unequip(T);
            equip(D);
        } else {
            equip(D);
            if (T->itemType != ItemType::Backpack) unequip(T);
        }
        return;
    }
    auto* system = drop.targetPanel->getComponent<EquipmentSystem>();
    engine::GameObject* slotParent = drop.target->parentObject();
    // The slot's place among its siblings is its index into itemTypeOfSlots, so the slots' order
    // in the panel must match that list. The -1 for a missing parent fails the range check below.
    const int index = slotParent ? drop.target->transform().getSiblingIndex() : -1;
    const bool typed = system && index >= 0 && index < static_cast<int>(system->itemTypeOfSlots.size()) &&
                       system->itemTypeOfSlots[static_cast<size_t>(index)] != ItemType::None;
    if (drop.target->compareTag("Slot") && typed &&
        system->itemTypeOfSlots[static_cast<size_t>(index)] == D->itemType) {
        drop.place();
        // A move between two slots of the equipment panel keeps the item worn, so equip is raised
        // only on arrival from elsewhere.
        if (drop.oldPanel != drop.targetPanel) equip(D);
    } else {
        drop.returnView(oldSlot.get());
    }
}

void DragItem::craftPanel(Drop& drop) {
    if (!drop.onItem) {
        if (drop.placeOrReturn(oldSlot.get())) unequipLeavingEquipment(drop);
        return;
    }
    if (drop.stackRows(oldSlot.get()) == Drop::Row::None) otherItemRows(drop, false);
}

// An item taken out of the equipment panel into another panel comes off.
void DragItem::unequipLeavingEquipment(const Drop& drop) {
    if (!carriesEquipment(itemviews::panelOfSlot(drop.target)) && drop.fromEquipment) unequip(drop.D);
}

// The rows for two items that do not stack: worn items trade places only with their own kind (the
// plain panel takes the worn item off first, the craft grid puts the other on first); other pairs
// swap, a stackable pair that fits stays where it was.
void DragItem::otherItemRows(Drop& drop, bool plain) {
    // Two 10-of-10 stacks or two different items give no fit and no rest, and go on to the swaps.
    // 4 and 5 of 10, left unmerged because the inventory does not stack, end here.
    if (drop.fits || drop.rest != 0) {
        drop.returnView(oldSlot.get());
    } else if (!drop.fromEquipment) {
        drop.swap(oldSlot.get());
    } else if (drop.D->itemType != drop.T->itemType) {
        drop.returnView(oldSlot.get());
    } else if (plain) {
        // The target's item is the one that ends up in the equipment slot, so it is equipped while
        // the dragged one comes off.
        unequip(drop.D);
        equip(drop.T);
        drop.swap(oldSlot.get());
        itemviews::destroyTwin(drop.targetView);
    } else {
        drop.swap(oldSlot.get());
        equip(drop.T);
        unequip(drop.D);
    }
}

// ---- between the backpack and the storage box ----

void DragItem::storageTransfer() {
    engine::GameObject* newPanel = itemviews::panelOfView(gameObject());
    engine::GameObject* oldPanel = itemviews::panelOfSlot(oldSlot.get());
    if (!newPanel || !oldPanel || newPanel == oldPanel) return;
    if (isStoragePanel(newPanel) && isMainPanel(oldPanel)) {
        // `inventory` still names the panel the item came from, so the hiding has to run before it
        // is switched to the box.
        hideChildren34(inventory.get());
        inventory = newPanel->getComponent<Inventory>();
        loadLists();
        // Both lists are refilled before either save, because the saves write whatever the lists
        // hold.
        if (inventoryRecord) inventoryRecord->itemList = recordsOf(oldPanel);
        if (storageRecord) storageRecord->itemList = recordsOf(newPanel);
        hideSplitAndDrop(*gameObject());
        SaveInventoryData();
        SaveStorageData();
    } else if (isMainPanel(newPanel) && isStoragePanel(oldPanel)) {
        loadLists();
        if (inventoryRecord) inventoryRecord->itemList = recordsOf(newPanel);
        if (storageRecord) storageRecord->itemList = recordsOf(oldPanel);
        SaveInventoryData();
        SaveStorageData();
        // Switched ahead of the hiding this time, so that the hiding acts on the backpack panel
        // the view now belongs to.
        inventory = newPanel->getComponent<Inventory>();
        hideChildren34(inventory.get());
        hideSplitAndDrop(*gameObject());
    }
}

// ---- onto the ground ----

void DragItem::dropOnGround(bool fromEquipment) {
    engine::GameObject* player = engine::GameObject::findWithTag("Player");
    // This pointer keeps the record alive for the unequip event and does not depend on the view,
    // which is destroyed further down.
    const std::shared_ptr<Item> item = itemviews::itemOfView(gameObject());
    if (!player || !item) {
        engine::Log::warning("DragItem: no player to drop " +
                             (item ? item->itemName : std::string("the item")) +
                             " beside; it goes back to its slot");
        returnToOldSlot();
        return;
    }
    const engine::Vector3 at = player->transform().localPosition();
    GroundDrop::drop(item, {at.x, at.y, at.z - 2});
    if (Inventory* own = inventory.get()) own->OnUpdateItemList();
    if (fromEquipment) dragrules::unequip(item);
    if (fromEquipment) WornItems::store();
    itemviews::destroyTwin(gameObject());
    // The view still hangs in the drag box, so its former panel has to be found through the old
    // slot.
    engine::GameObject* panel = itemviews::panelOfSlot(oldSlot.get());
    itemviews::destroyView(gameObject());
    // The old panel is refreshed after the view has been given up, as the refresh further up ran
    // while it still existed.
    if (panel)
        if (Inventory* grid = panel->getComponent<Inventory>()) grid->OnUpdateItemList();
    if (CraftGrid* craft = panel ? panel->getComponent<CraftGrid>() : nullptr) craft->ListWithItem();
    if (Inventory* own = inventory.get()) own->PlayerStorageUpdateList();
}
