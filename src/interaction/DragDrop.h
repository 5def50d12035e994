#pragma once
#include <memory>

#include "interaction/DragItem.h"
#include "items/Item.h"

namespace engine {
class GameObject;
}

// What the end of a drag found under the pointer, gathered once for the drop rules.
struct DragItem::Drop {
    engine::GameObject* view = nullptr;        // the dragged view
    engine::GameObject* target = nullptr;      // the object under the pointer (an icon for an occupied slot)
    engine::GameObject* targetView = nullptr;  // the view the target belongs to, when it is an icon
    engine::GameObject* targetPanel = nullptr;
    engine::GameObject* oldPanel = nullptr;
    std::shared_ptr<Item> D;  // the dragged record
    std::shared_ptr<Item> T;  // the target view's record, else a fresh empty one
    bool same = false, identical = false, twins = false;
    bool roomD = false, roomT = false, fits = false, canStack = false;
    int rest = 0;
    bool onItem = false, fromEquipment = false, fromHotbar = false;

    // The dragged view goes back under its old slot.
    void returnView(engine::GameObject* oldSlot) const;
    // The dragged view goes under the target (an empty slot).
    void place() const;
    // The dragged view takes the target view's slot and the target view goes under the old slot.
    void swap(engine::GameObject* oldSlot) const;
    // The target takes the dragged amount; the dragged view (and its twin) go.
    void merge() const;
    // True when the target is a slot or an icon.
    bool targetIsSlot() const;
    // Places the view when the target is a slot or an icon and returns true; otherwise the view
    // goes back to its old slot.
    bool placeOrReturn(engine::GameObject* oldSlot) const;

    // The rows every panel kind shares for a drop onto an item view, in order: onto itself or its
    // twin (back), a merge that fits, a split that fills the dragged stack, a stackable pair that
    // can do neither (back), and the full pair that trades amounts. None when no row applies.
    enum class Row { None, Returned, Merged, Split, Traded };
    Row stackRows(engine::GameObject* oldSlot) const;
};

namespace dragrules {
// Raise the class-wide equip and unequip events for a record.
void equip(const std::shared_ptr<Item>& item);
void unequip(const std::shared_ptr<Item>& item);
// True when the object carries a component of type T.
template <class T>
bool carries(const engine::GameObject* object);
}  // namespace dragrules
