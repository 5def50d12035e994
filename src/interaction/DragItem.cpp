/*
 * Carries an item view through a press, a drag and its release. The press fixes `oldSlot` and the
 * grab offset, the drag moves the view under the shared drag box, and the release gathers the
 * facts into a Drop that a handler for the kind of panel then judges. Those facts are worked out
 * before anything moves, so the handlers see the amounts as they stood at the release. Afterwards
 * the twins are settled and the panels involved are refreshed. The Drop moves change parents,
 * amounts and views but raise no equip events, which stay with the handlers.
 */
#include "interaction/DragItem.h"

#include "gameplay/BackpackScreen.h"
#include "gameplay/GameHud.h"
#include "interaction/ConsumeItem.h"
#include "interaction/CraftResultSlot.h"
#include "interaction/DragDrop.h"
#include "interaction/ItemViews.h"
#include "interaction/WornItems.h"
#include "items/CraftGrid.h"
#include "items/EquipmentSystem.h"
#include "items/Hotbar.h"
#include "items/Inventory.h"
#include "items/ItemHand.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/data/Resources.h"
#include "services/SoundManager.h"

namespace {

bool isMainPanel(const engine::GameObject* panel) {
    return panel && panel->compareTag("MainInventory");
}

void setShown(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

const engine::ClassOperations<DragItem>& DragItem::classOperations() {
    using Ops = engine::ClassOperations<DragItem>;
    // Built on the first call and shared by all instances, so each constructor binds the same
    // table.
    static const Ops ops{
        Ops::op("SaveInventoryData", &DragItem::SaveInventoryData),
        Ops::op("SaveStorageData", &DragItem::SaveStorageData),
    };
    return ops;
}

DragItem::DragItem() {
    bindOperations(classOperations());
    // The lambdas read the reference when they are called, so they report the slot of the moment
    // and not the one at construction.
    registerObjectField("oldSlot", [this] { return std::vector<engine::GameObject*>{oldSlot.get()}; });
    registerObjectField("draggedItemBox",
                        [this] { return std::vector<engine::GameObject*>{draggedItemBox.get()}; });
}

void DragItem::start() {
    bind();
}

// Runs from start, or earlier from a press. A second run does no harm, because a canvas group is
// added only when the view has none.
void DragItem::bind() {
    rectTransform = &engine::RectTransform::of(*gameObject());
    canvasGroup = gameObject()->getComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->addComponent<engine::CanvasGroup>();
    if (engine::GameObject* box = engine::GameObject::findWithTag("DraggingItem")) {
        draggedItemBox = box;
        rectTransformSlot = &engine::RectTransform::of(*box);
    }
    if (BackpackScreen* screen = engine::partOf<BackpackScreen>(*gameObject()))
        inventory = screen->panelInUse();
}

// Hides the action areas of the panel `inventory` names at that moment, so a caller that changes
// `inventory` must do so first.
void DragItem::hideItemActions(bool buttonsToo) {
    Inventory* own = inventory.get();
    if (own) {
        for (engine::GameObject* area : panel_layout::itemActionAreas(own->gameObject()))
            setShown(area, false);
    }
    if (!buttonsToo) return;
    if (BackpackScreen* screen = engine::partOf<BackpackScreen>(*gameObject())) screen->hideStackButtons();
}

// ---- press and drag ----

void DragItem::onPointerDown(engine::PointerEventData& data) {
    // A view pressed in the frame that made it has not started yet.
    if (!rectTransform) bind();
    // A stack that moved into another backpack panel (the bigger bag) belongs to that one.
    if (Inventory* holder = itemviews::inventoryOfView(gameObject()); holder && isMainPanel(holder->gameObject()))
        inventory = holder;
    engine::GameObject* panel = inventory ? inventory->gameObject() : nullptr;
    // The backpack's controls act on the backpack's stacks alone: a box's item shows none of them.
    const bool boxItem = itemviews::inStorage(gameObject());
    const bool main = isMainPanel(panel) && !boxItem;
    // Everything is hidden before the areas that suit the pressed item are shown again, so an
    // action offered for the previous item does not linger.
    if (main) hideItemActions(false);
    if (boxItem) hideItemActions(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->ButtonSound();
    const auto record = itemviews::itemOfView(gameObject());
    // `temp` is a reference to the static ItemOnObject::lastPressed, so this assignment changes
    // the selection for all users of that field.
    temp = record;
    if (main) {
        setShown(panel_layout::consumeArea(panel), record && record->itemType == ItemType::Consumable);
        setShown(panel_layout::deleteArea(panel), true);
        if (!keys::tutorial2.exists())
            if (GameHud* hud = engine::partOf<GameHud>(*gameObject())) hud->pointToConsume();
    }
    if (data.button == engine::PointerButton::Primary) {
        engine::Vector2 local;
        if (engine::RectTransform::screenPointToLocalPointInRectangle(rectTransform.get(), data.position,
                                                                      data.pressEventCamera(), local))
            pointerOffset = local;
        oldSlot = gameObject()->parentObject();
    }
    if (updateInventoryList.size() > 0) updateInventoryList.invoke();
}

void DragItem::onDrag(engine::PointerEventData& data) {
    if (!rectTransform) return;
    engine::GameObject* parent = gameObject()->parentObject();
    // A view lying in a craft result slot cannot be lifted; crafted items are taken through
    // ConsumeItem instead.
    const bool inResultSlot = parent && parent->getComponent<CraftResultSlot>();
    engine::GameObject* box = draggedItemBox.get();
    if (data.button == engine::PointerButton::Primary && !inResultSlot && box) {
        // In the hand from now on: its slot stays its own until the drag ends.
        if (engine::GameObject* slot = oldSlot.get(); slot && parent == slot)
            ItemHand::lift(*gameObject(), *slot);
        transform().setAsLastSibling();
        transform().setParent(&box->transform(), false);
        // While this is off the dragged view does not catch the pointer itself, so the release can
        // find the slot or icon beneath it. A primary release turns it back on.
        if (engine::CanvasGroup* group = canvasGroup.get()) group->blocksRaycasts = false;
        engine::Vector2 local;
        // Subtracting the grab offset keeps the grabbed point under the pointer: grabbed at (10,
        // -5), with the pointer at (200, 100) in the box, the view goes to (190, 105).
        if (engine::RectTransform::screenPointToLocalPointInRectangle(rectTransformSlot.get(), data.position,
                                                                      data.pressEventCamera(), local))
            transform().setLocalPosition({local.x - pointerOffset.x, local.y - pointerOffset.y, 0});
    }
    if (Inventory* own = inventory.get()) own->OnUpdateItemList();
}

// ---- end of drag ----

void DragItem::returnToOldSlot() {
    engine::GameObject* slot = oldSlot.get();
    if (!slot) {
        engine::Log::warning("DragItem: the old slot of " + gameObject()->name() + " is gone");
        return;
    }
    transform().setParent(&slot->transform(), false);
    transform().setLocalPosition(engine::Vector3::zero());
}

void DragItem::onEndDrag(engine::PointerEventData& data) {
    // This stands before the early returns, so each way out of the release also ends the hold that
    // onDrag took.
    ItemHand::release(*gameObject());
    if (data.button != engine::PointerButton::Primary) {
        if (Inventory* own = inventory.get()) own->OnUpdateItemList();
        return;
    }
    if (engine::CanvasGroup* group = canvasGroup.get()) group->blocksRaycasts = true;

    Drop drop;
    drop.view = gameObject();
    drop.oldPanel = itemviews::panelOfSlot(oldSlot.get());
    drop.fromEquipment = drop.oldPanel && drop.oldPanel->getComponent<EquipmentSystem>();
    drop.fromHotbar = drop.oldPanel && drop.oldPanel->getComponent<Hotbar>();
    drop.D = itemviews::itemOfView(drop.view);
    drop.target = data.pointerEnter.get();
    if (!drop.D) {
        returnToOldSlot();
        return;
    }
    // Nothing under the pointer means the item was let go outside the panels. dropOnGround does
    // its own refreshing, which is why the rest of this method can be skipped.
    if (!drop.target) {
        dropOnGround(drop.fromEquipment);
        return;
    }
    // An occupied slot hit beside its icon counts as its item.
    if (drop.target->compareTag("Slot"))
        if (engine::GameObject* shown = Inventory::itemViewOf(drop.target))
            if (engine::GameObject* icon = panel_layout::icon(shown)) drop.target = icon;
    dropOnPanel(drop);

    engine::GameObject* box = draggedItemBox.get();
    // Catches a view that no handler moved, for instance when a swap lacked one of its slots. A
    // merged view is already being destroyed and must not be put back.
    if (box && drop.view->parentObject() == box && !drop.view->isDestroying()) returnToOldSlot();
    itemviews::settleTwins(drop.view);
    itemviews::settleTwins(drop.targetView);

    bool worn = false;
    // The view can end in another panel than the one aimed at, as when a drop is refused, so both
    // are refreshed along with the old one. A panel listed twice is just refreshed twice.
    for (engine::GameObject* panel : {drop.oldPanel, itemviews::panelOfView(drop.view), drop.targetPanel}) {
        if (!panel) continue;
        worn |= panel->getComponent<EquipmentSystem>() != nullptr;
        if (Inventory* grid = panel->getComponent<Inventory>()) grid->OnUpdateItemList();
        if (CraftGrid* craft = panel->getComponent<CraftGrid>()) craft->ListWithItem();
    }
    if (Inventory* own = inventory.get()) {
        own->OnUpdateItemList();
        own->PlayerStorageUpdateList();
    }
    if (worn) WornItems::store();
}

// Completes the Drop from the target and hands it to the handler for its panel. A panel with none
// of the three special components, or no panel at all, goes to plainPanel.
void DragItem::dropOnPanel(Drop& drop) {
    engine::GameObject* parent = drop.target->parentObject();
    auto* shown = parent ? parent->getComponent<ItemOnObject>() : nullptr;
    // The view's own icon does not count as a target, so `onItem` stays false for it.
    drop.targetView = shown && parent != drop.view ? parent : nullptr;
    // The fresh record for an empty target lets the comparisons below run without null checks.
    drop.T = drop.targetView && shown->item ? shown->item : std::make_shared<Item>();
    drop.same = drop.D->itemName == drop.T->itemName;
    drop.identical = drop.D == drop.T;
    drop.twins = drop.targetView && itemviews::twinOf(drop.view) == drop.targetView;
    drop.roomD = drop.same && drop.D->itemValue < drop.D->maxStack;
    drop.roomT = drop.same && drop.T->itemValue < drop.T->maxStack;
    drop.fits = drop.same && drop.D->itemValue + drop.T->itemValue <= drop.D->maxStack;
    const bool stackable = inventory ? inventory->stackable : true;
    drop.canStack = stackable && drop.same && drop.roomD && drop.roomT;
    // With a maximum of 10, 4 dragged onto 5 fits and gives 9. Dragging 7 onto 6 makes 13, which
    // does not fit and leaves a rest of 3. Two full stacks make 20, with a rest of 0.
    drop.rest =
        drop.same && drop.D->maxStack > 0 ? (drop.D->itemValue + drop.T->itemValue) % drop.D->maxStack : 0;
    drop.onItem =
        drop.targetView && panel_layout::icon(parent) && panel_layout::icon(parent)->compareTag("ItemIcon");

    engine::GameObject* panel = parent ? parent->parentObject() : nullptr;
    // From an icon the grandparent is the slot, so the loop climbs on to the panel; from a slot
    // the grandparent is taken as the panel already.
    for (int hop = 0; hop < 2 && panel && panel->compareTag("Slot"); ++hop)
        panel = itemviews::panelOfSlot(panel);
    drop.targetPanel = panel;

    const bool hotbar = panel && panel->getComponent<Hotbar>();
    const bool equipment = panel && panel->getComponent<EquipmentSystem>();
    const bool craft = panel && panel->getComponent<CraftGrid>();
    if (!hotbar && !equipment && !craft) plainPanel(drop);
    if (hotbar) hotbarPanel(drop);
    if (equipment) equipmentPanel(drop);
    if (craft) craftPanel(drop);
}

// ---- moves ----

void DragItem::Drop::returnView(engine::GameObject* oldSlot) const {
    // Without an old slot the view stays in the drag box, and onEndDrag then logs the loss through
    // returnToOldSlot.
    if (!oldSlot) return;
    view->transform().setParent(&oldSlot->transform(), false);
    view->transform().setLocalPosition(engine::Vector3::zero());
}

void DragItem::Drop::place() const {
    view->transform().setParent(&target->transform(), false);
    view->transform().setLocalPosition(engine::Vector3::zero());
}

void DragItem::Drop::swap(engine::GameObject* oldSlot) const {
    engine::GameObject* slot = targetView ? targetView->parentObject() : nullptr;
    // Both slots must exist before either view moves, so a swap is not left half done.
    if (!slot || !oldSlot) return;
    view->transform().setParent(&slot->transform(), false);
    view->transform().setLocalPosition(engine::Vector3::zero());
    targetView->transform().setParent(&oldSlot->transform(), false);
    targetView->transform().setLocalPosition(engine::Vector3::zero());
}

void DragItem::Drop::merge() const {
    // The caller must have checked `fits`, since nothing here caps the sum. The twin is removed
    // first, while the view that leads to it is still there.
    T->itemValue = D->itemValue + T->itemValue;
    targetView->transform().setLocalPosition(engine::Vector3::zero());
    itemviews::destroyTwin(view);
    itemviews::destroyView(view);
}

bool DragItem::Drop::targetIsSlot() const {
    return target->compareTag("Slot") || target->compareTag("ItemIcon");
}

bool DragItem::Drop::placeOrReturn(engine::GameObject* oldSlot) const {
    if (!targetIsSlot()) {
        returnView(oldSlot);
        return false;
    }
    place();
    return true;
}

// The order of the rows matters: the identity test keeps a stack from being merged with itself,
// and the later rows rely on the earlier ones having failed. On None no amount has changed and no
// view has moved, so the handler can still choose freely.
DragItem::Drop::Row DragItem::Drop::stackRows(engine::GameObject* oldSlot) const {
    if (identical || twins) {
        returnView(oldSlot);
        return Row::Returned;
    }
    if (canStack && fits) {
        merge();
        return Row::Merged;
    }
    // Dragging 7 onto 6 with a maximum of 10 turns the dragged stack into 10 and the target into
    // 3, so the total stays 13. The swap then puts the full stack where it was dropped and the
    // remainder in the old slot.
    if (canStack && rest > 0) {
        D->itemValue = D->maxStack;
        T->itemValue = rest;
        swap(oldSlot);
        return Row::Split;
    }
    // Reached when the two records disagree on their maximum: 5 of 10 dragged onto 15 of 20 makes
    // 20, which is over 10 but leaves no rest.
    if (canStack) {
        returnView(oldSlot);
        return Row::Returned;
    }
    // At least one stack is full here, or the inventory does not stack. Dragging 4 onto a full 10
    // gives a rest of 4, so the amounts come out as they were and the two views change places.
    if (same && !fits && rest > 0) {
        T->itemValue = D->maxStack;
        D->itemValue = rest;
        swap(oldSlot);
        return Row::Traded;
    }
    return Row::None;
}

// ---- the records ----

void DragItem::loadLists() {
    // Each list is loaded once and kept, so the contents storageTransfer puts into it are still
    // there when the save methods call this again.
    if (!storageRecord) storageRecord = engine::Resources::load<ItemDataBaseList>("PlayerStorage");
    if (!inventoryRecord) inventoryRecord = engine::Resources::load<ItemDataBaseList>("InventoryStorage");
}

void DragItem::SaveInventoryData() {
    loadLists();
    Inventory* writer = inventory ? inventory.get() : itemviews::mainInventory();
    if (!writer || !inventoryRecord) {
        engine::Log::warning("DragItem: no inventory to write the inventory record with");
        return;
    }
    // The writer lends only its save routine; it must be handed this view's list first, or it
    // would write whichever list it held before.
    writer->inventoryRecord = inventoryRecord;
    writer->SaveInventoryData();
}

void DragItem::SaveStorageData() {
    loadLists();
    Inventory* writer = inventory ? inventory.get() : itemviews::mainInventory();
    if (!writer || !storageRecord) {
        engine::Log::warning("DragItem: no inventory to write the storage record with");
        return;
    }
    writer->storageRecord = storageRecord;
    writer->SaveStorageData();
}

void DragItem::createDuplication(engine::GameObject* Item) {
    itemviews::createDuplication(Item, true);
}
