#pragma once
#include <memory>

#include "items/ClassEvent.h"
#include "items/Item.h"
#include "items/ItemDataBaseList.h"
#include "items/ItemOnObject.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

class Inventory;

// Lets the player press, drag and drop an item view. A press selects the item (`temp`) and shows
// the main inventory's item actions; a drag lifts the view above the panels; the end of the drag
// stacks, splits, swaps, moves, equips, links a hotbar twin, moves between the backpack and the
// storage box (rewriting both records) or drops the item on the ground by what lies under the
// pointer. No drop creates or destroys units.
class DragItem : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    static constexpr engine::TypeName<DragItem> kTypeName{"DragItem"};

    DragItem();

    engine::Vector2 pointerOffset;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::RectTransform> rectTransformSlot;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> oldSlot;
    engine::Ref<Inventory> inventory;
    engine::Ref<engine::GameObject> draggedItemBox;
    std::shared_ptr<ItemDataBaseList> inventoryRecord;
    std::shared_ptr<ItemDataBaseList> storageRecord;

    // Raised at the end of every press.
    static inline ClassEvent<> updateInventoryList;
    // The record of the view pressed last.
    static inline std::shared_ptr<Item>& temp = ItemOnObject::lastPressed;

    void start() override;
    void onPointerDown(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
    void onEndDrag(engine::PointerEventData& data) override;

    // Adds a stack with `Item`'s id and amount to the main inventory and links the two views as
    // twins; the new stack's panel refreshes its amount texts. Nothing is linked without room.
    void createDuplication(engine::GameObject* Item);
    // Writes the inventory record list under "DataInventory" + slot and flushes the store.
    void SaveInventoryData();
    // Writes the storage record list under "DataStorage" + slot and flushes the store.
    void SaveStorageData();

private:
    struct Drop;
    void dropOnPanel(Drop& drop);
    void plainPanel(Drop& drop);
    void hotbarPanel(Drop& drop);
    void equipmentPanel(Drop& drop);
    void craftPanel(Drop& drop);
    void otherItemRows(Drop& drop, bool plain);
    void unequipLeavingEquipment(const Drop& drop);
    void storageTransfer();
    void dropOnGround(bool fromEquipment);
    void returnToOldSlot();
    void loadLists();
    void bind();
    void hideItemActions(bool buttonsToo);

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<DragItem>& classOperations();
};
