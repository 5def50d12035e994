#pragma once
#include <functional>
#include <vector>

#include "platform/core/ClassWide.h"
#include "platform/core/Component.h"

namespace engine {
class GameObject;
}

// Marks an inventory panel as the hotbar; the key keyCodesForSlots[i] fires the item view in slot i
// through `fire` (ammunition is left alone). What firing does lives above the item layer, so the
// scene installs it.
class Hotbar : public engine::Behaviour {
public:
    static constexpr engine::TypeName<Hotbar> kTypeName{"Hotbar"};

    Hotbar();

    std::vector<int> keyCodesForSlots = std::vector<int>(999, 0);
    int slotsInTotal = 0;

    // The action of a hotbar key on the item view in its slot; unset, the keys do nothing.
    static inline engine::ClassWide<std::function<void(engine::GameObject& view)>> fire;

    void update() override;
    // Sets slotsInTotal to width × height of the panel's Inventory and returns it.
    int getSlotsInTotal();

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<Hotbar>& classOperations();
};
