#pragma once
#include "platform/core/ClassWide.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
}

// The player's hand: the one item view a drag holds, with the slot it was lifted from. While it is
// held the slot stays the view's own: no grant or tidying takes the slot, and every read of the
// slot (the records, the lists, the box's contents) still finds the view there, so that nothing
// written meanwhile loses the stack. A view that goes (its panel emptied) leaves the hand empty.
class ItemHand {
public:
    // Holds `view`, lifted out of `slot`; whatever the hand held before is let go.
    static void lift(engine::GameObject& view, engine::GameObject& slot);
    // Lets go of `view` when the hand holds it (its drag has ended).
    static void release(const engine::GameObject& view);
    // The view held, or nullptr (also once it is being destroyed).
    static engine::GameObject* view();
    // The slot the held view came from, or nullptr when the hand is empty.
    static engine::GameObject* slot();
private:
    static inline engine::ClassWide<engine::Ref<engine::GameObject>> view_;
    static inline engine::ClassWide<engine::Ref<engine::GameObject>> slot_;
};
