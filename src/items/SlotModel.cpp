/*
 * Models a grid of item stacks without any UI: a null entry is a free slot, and one index marks
 * the stack being dragged. A drag starts with lift() and ends in dropHeld(), which can move, merge
 * or swap stacks within one grid or between two. Hotbar entries are weak links that count only
 * while slotOf() still finds their stack in the backpack, so the backpack stays the owner.
 */
#include "items/SlotModel.h"

#include <algorithm>
#include <utility>

namespace {

// at() returns a reference, so a slot out of range needs an empty stack that outlives the call.
const SlotModel::Stack kNoStack;

bool sameItem(const Item& a, const Item& b) {
    return a.itemID == b.itemID;
}

// A maxStack below 1 counts as 1; with a limit of 0, grant() would form parts of 0 units and its
// remainder would never shrink.
int limitOf(const Item& item) {
    return std::max(1, item.maxStack);
}

}  // namespace

SlotModel::SlotModel(int slots, std::vector<ItemType> kinds)
    : slots_(static_cast<size_t>(std::max(0, slots))), kinds_(std::move(kinds)) {}

const SlotModel::Stack& SlotModel::at(int slot) const {
    if (slot < 0 || slot >= size()) return kNoStack;
    return slots_[static_cast<size_t>(slot)];
}

bool SlotModel::isFree(int slot) const {
    return slot >= 0 && slot < size() && !slots_[static_cast<size_t>(slot)];
}

bool SlotModel::takes(int slot, ItemType type) const {
    if (slot < 0 || slot >= size()) return false;
    // Slots past the end of the kinds list take any type, so an empty list makes an unrestricted
    // grid.
    if (static_cast<size_t>(slot) >= kinds_.size()) return true;
    const ItemType kind = kinds_[static_cast<size_t>(slot)];
    return kind == ItemType::None || kind == type;
}

int SlotModel::firstFree(ItemType type) const {
    for (int i = 0; i < size(); ++i)
        if (isFree(i) && takes(i, type)) return i;
    return -1;
}

// Compares pointers, not item ids, so two stacks of the same item stay distinct; a null stack is
// in no slot.
int SlotModel::slotOf(const Stack& stack) const {
    if (!stack) return -1;
    for (int i = 0; i < size(); ++i)
        if (slots_[static_cast<size_t>(i)] == stack) return i;
    return -1;
}

int SlotModel::units(int id) const {
    int total = 0;
    for (const Stack& stack : slots_)
        if (stack && stack->itemID == id) total += stack->itemValue;
    return total;
}

std::vector<SlotModel::Stack> SlotModel::stacks() const {
    std::vector<Stack> out;
    for (const Stack& stack : slots_)
        if (stack) out.push_back(stack);
    return out;
}

int SlotModel::grant(const Item& kind, int amount, GrantPlacement placement) {
    if (amount < 1) return 0;
    const int limit = limitOf(kind);
    int left = amount;
    while (left > 0) {
        // With a limit of 16, 40 units go in as parts of 16, 16 and 8.
        const int part = std::min(left, limit);
        if (placement == GrantPlacement::MergeFirst) {
            // A part merges only where it fits whole: at a limit of 16, a stack of 10 accepts a
            // part of 6, but a part of 7 needs other room.
            auto room = std::find_if(slots_.begin(), slots_.end(), [&](const Stack& stack) {
                return stack && sameItem(*stack, kind) && stack->itemValue >= 1 &&
                       stack->itemValue + part <= limitOf(*stack);
            });
            if (room != slots_.end()) {
                (*room)->itemValue += part;
                left -= part;
                continue;
            }
        }
        const int slot = firstFree(kind.itemType);
        // Parts already placed stay; the caller gets back the count that found no room.
        if (slot < 0) break;
        Stack stack = kind.getCopy();
        stack->itemValue = part;
        slots_[static_cast<size_t>(slot)] = std::move(stack);
        left -= part;
    }
    return left;
}

bool SlotModel::place(int slot, Stack stack) {
    if (!stack || !isFree(slot) || !takes(slot, stack->itemType)) return false;
    slots_[static_cast<size_t>(slot)] = std::move(stack);
    return true;
}

int SlotModel::take(int slot, int units) {
    const Stack& stack = at(slot);
    if (!stack || units < 1) return 0;
    // `stack` refers to the slot itself and turns null after remove(), so the count is kept apart.
    // Asking for 10 from a stack of 4 returns 4 and frees the slot.
    const int taken = std::min(units, stack->itemValue);
    stack->itemValue -= taken;
    if (stack->itemValue < 1) remove(slot);
    return taken;
}

SlotModel::Stack SlotModel::remove(int slot) {
    if (slot < 0 || slot >= size()) return nullptr;
    // Without this, the held index would go on naming an emptied slot.
    if (held_ == slot) held_.reset();
    return std::exchange(slots_[static_cast<size_t>(slot)], nullptr);
}

bool SlotModel::split(int slot, int units) {
    const Stack& stack = at(slot);
    // At least one unit has to stay behind: a stack of 5 can give up 1 to 4.
    if (!stack || units < 1 || units >= stack->itemValue) return false;
    // The free slot is found before any amount changes, so a full grid leaves the stack whole.
    const int target = firstFree(stack->itemType);
    if (target < 0) return false;
    Stack part = stack->getCopy();
    part->itemValue = units;
    stack->itemValue -= units;
    slots_[static_cast<size_t>(target)] = std::move(part);
    return true;
}

std::vector<SlotModel::Stack> SlotModel::resize(int slots) {
    const size_t wanted = static_cast<size_t>(std::max(0, slots));
    std::vector<Stack> overflow;
    if (wanted < slots_.size()) {
        // The held stack keeps its slot while it can; the others close up below it.
        std::vector<Stack> moving;
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i] && held_ != static_cast<int>(i)) moving.push_back(std::exchange(slots_[i], nullptr));
        // A held stack whose slot disappears goes first in line. Shrinking an untyped grid from 6
        // to 3 with stacks in 0, 1, 4 and 5 and slot 5 held puts 5, 0 and 1 into the new slots and
        // returns 4 as overflow.
        if (held_ && static_cast<size_t>(*held_) >= wanted) {
            moving.insert(moving.begin(), std::exchange(slots_[static_cast<size_t>(*held_)], nullptr));
            held_.reset();
        }
        // The slots cut off here are empty by now, so no stack is lost.
        slots_.resize(wanted);
        for (Stack& stack : moving) {
            const int slot = firstFree(stack->itemType);
            if (slot < 0) {
                overflow.push_back(std::move(stack));
                continue;
            }
            slots_[static_cast<size_t>(slot)] = std::move(stack);
        }
        return overflow;
    }
    slots_.resize(wanted);
    return overflow;
}

// Only the index is noted; the stack stays in its slot, so units() and stacks() still count it
// during a drag.
bool SlotModel::lift(int slot) {
    if (held_ || !at(slot)) return false;
    held_ = slot;
    return true;
}

DropResult dropHeld(SlotModel& from, SlotModel& to, int slot) {
    const std::optional<int> origin = from.held();
    if (!origin) return DropResult::PutBack;
    from.putBack();
    // Taken by value, because a reference from at() would turn null once the slot is emptied.
    const SlotModel::Stack dragged = from.at(*origin);
    if (!dragged || (&from == &to && slot == *origin)) return DropResult::PutBack;
    const SlotModel::Stack target = to.at(slot);
    if (!target) {
        if (!to.takes(slot, dragged->itemType) || slot < 0 || slot >= to.size()) return DropResult::PutBack;
        to.place(slot, from.remove(*origin));
        return DropResult::Placed;
    }
    if (sameItem(*dragged, *target)) {
        // At a limit of 16, dropping 9 on 10 moves 6 and leaves 3 in the source slot (Filled);
        // dropping 6 uses up the dragged stack (Merged). A full target of the same item refuses
        // the drop, without a swap.
        const int room = limitOf(*target) - target->itemValue;
        if (room <= 0) return DropResult::PutBack;
        const int moved = std::min(room, dragged->itemValue);
        target->itemValue += moved;
        dragged->itemValue -= moved;
        if (dragged->itemValue > 0) return DropResult::Filled;
        from.remove(*origin);
        return DropResult::Merged;
    }
    // Both directions are tested before anything moves, and both slots are emptied before either
    // is filled, because place() accepts free slots only.
    if (!to.takes(slot, dragged->itemType) || !from.takes(*origin, target->itemType)) return DropResult::PutBack;
    SlotModel::Stack mine = from.remove(*origin);
    SlotModel::Stack theirs = to.remove(slot);
    to.place(slot, std::move(mine));
    from.place(*origin, std::move(theirs));
    return DropResult::Swapped;
}

bool HotbarLinks::link(int slot, const SlotModel::Stack& stack, const SlotModel& backpack) {
    // slotOf() returns -1 for null as well, so only a stack lying in the backpack can be linked.
    if (slot < 0 || slot >= size() || backpack.slotOf(stack) < 0) return false;
    entries_[static_cast<size_t>(slot)] = stack;
    return true;
}

void HotbarLinks::unlink(int slot) {
    if (slot >= 0 && slot < size()) entries_[static_cast<size_t>(slot)].reset();
}

SlotModel::Stack HotbarLinks::resolve(int slot, const SlotModel& backpack) {
    if (slot < 0 || slot >= size()) return nullptr;
    SlotModel::Stack stack = entries_[static_cast<size_t>(slot)].lock();
    // A stack that still exists but has left the backpack loses its link too, and has to be linked
    // anew if it returns.
    if (stack && backpack.slotOf(stack) >= 0) return stack;
    entries_[static_cast<size_t>(slot)].reset();
    return nullptr;
}

int HotbarLinks::use(int slot, SlotModel& backpack, int units) {
    const SlotModel::Stack stack = resolve(slot, backpack);
    if (!stack) return 0;
    const int used = backpack.take(backpack.slotOf(stack), units);
    // A used-up stack has left the backpack, though `stack` still keeps it alive; resolving again
    // clears its entry at once.
    resolve(slot, backpack);
    return used;
}
