#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/Item.h"
#include "items/ItemType.h"

// How a grant places each stack-sized part of its amount.
enum class GrantPlacement {
    MergeFirst,  // into the first stack of the item with room for the whole part, else a new stack
    NewStacks,   // always a new stack (a split, a restored record entry)
};

// The stacks of one inventory (the backpack, the storage box, a chest, the craft grid, the worn
// items) as plain values, with no scene behind them: a stack is one item record whose itemValue is
// its amount, held by identity, in a slot. Units come in through grant() alone; moves, splits and
// removal keep every unit. One slot at a time may be held in the hand (a drag): the stack stays its
// slot's for every read and record, and nothing else can take the slot until the hand lets go.
class SlotModel {
public:
    using Stack = std::shared_ptr<Item>;

    // `slots` empty slots; slot i takes only items of kinds[i] when it is given and not None.
    explicit SlotModel(int slots, std::vector<ItemType> kinds = {});

    // The number of slots.
    int size() const { return static_cast<int>(slots_.size()); }
    // The stack in `slot` (a held one included), nullptr for an empty slot or one out of range.
    const Stack& at(int slot) const;
    // True when `slot` exists and holds nothing (a held stack stays in its slot).
    bool isFree(int slot) const;
    // True when `slot` exists and takes items of `type`.
    bool takes(int slot, ItemType type) const;
    // The first free slot that takes `type`, or -1.
    int firstFree(ItemType type = ItemType::None) const;
    // The slot holding exactly `stack`, or -1.
    int slotOf(const Stack& stack) const;
    // Every unit of item `id` over the slots.
    int units(int id) const;
    // The stacks in slot order, empty slots left out: what the record holds.
    std::vector<Stack> stacks() const;

    // The one way units come in: `amount` units of `kind` in parts of at most its maxStack, each
    // merged or placed as `placement` says. Returns the units that found no room (0 when all fit);
    // an amount below 1 places nothing and returns 0.
    int grant(const Item& kind, int amount, GrantPlacement placement = GrantPlacement::MergeFirst);
    // Puts `stack` into `slot`; false, changing nothing, when the slot is not free or does not take
    // its kind.
    bool place(int slot, Stack stack);
    // Takes up to `units` units out of the stack in `slot`; an emptied slot is free at once. Returns
    // the units taken.
    int take(int slot, int units);
    // Takes the whole stack out of `slot` (free at once; a held stack leaves the hand); nullptr when
    // the slot is empty.
    Stack remove(int slot);
    // Moves `units` units of the stack in `slot` into a new stack in the first free slot; false,
    // changing nothing, when no slot is free or `units` is not between 1 and the stack's amount - 1.
    bool split(int slot, int units);
    // Makes the grid `slots` slots big (their kinds unchanged, new ones take anything). When it
    // shrinks, the stacks first move into the lowest slots in their order; the stacks that still find
    // no slot are taken out and returned, in order, for the caller to place.
    std::vector<Stack> resize(int slots);

    // ---- the hand ----
    // Lifts the stack of `slot` into the hand; false when the slot is empty or a stack is held.
    bool lift(int slot);
    // The slot of the held stack, when one is held.
    std::optional<int> held() const { return held_; }
    // Lets go of the held stack where it lies (a drag that ends where it cannot drop).
    void putBack() { held_.reset(); }

    // Keeps the items of the record text whose id `known` does not accept (a newer build's items),
    // as they were, for the record written from this model.
    std::vector<std::string> keptEntries;

private:
    std::vector<Stack> slots_;
    std::vector<ItemType> kinds_;
    std::optional<int> held_;
};

// What dropping a held stack did.
enum class DropResult {
    Placed,    // into an empty slot
    Merged,    // the target stack took all of it
    Filled,    // the target stack filled up; the rest stayed in the stack's own slot
    Swapped,   // the two stacks traded slots
    PutBack,   // nothing could be done: the stack lies where it was lifted from
};

// Drops the stack held in `from` onto `slot` of `to` (the same model or another): an empty slot that
// takes its kind gets it, a stack of the same item takes as much as it has room for, a different
// stack trades places when each slot takes the other's kind; anything else puts it back. The hand
// is empty afterwards, and no unit is made or lost.
DropResult dropHeld(SlotModel& from, SlotModel& to, int slot);

// The hotbar: each entry names one stack of the backpack, never a copy of it. An entry whose stack
// has left the backpack (used up, dropped, deleted, moved into the box) reads empty.
class HotbarLinks {
public:
    explicit HotbarLinks(int slots) : entries_(static_cast<size_t>(slots > 0 ? slots : 0)) {}

    int size() const { return static_cast<int>(entries_.size()); }
    // Lets entry `slot` stand for `stack` of the backpack; false when the slot is out of range or the
    // backpack does not hold the stack.
    bool link(int slot, const SlotModel::Stack& stack, const SlotModel& backpack);
    // Empties entry `slot`.
    void unlink(int slot);
    // The backpack stack entry `slot` stands for, nullptr when it has none or the backpack no longer
    // holds it (the entry is then emptied).
    SlotModel::Stack resolve(int slot, const SlotModel& backpack);
    // Uses up to `units` units of the stack entry `slot` stands for, from the backpack itself.
    // Returns the units used.
    int use(int slot, SlotModel& backpack, int units = 1);

private:
    std::vector<std::weak_ptr<Item>> entries_;
};
