#pragma once
#include <memory>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

// The tooltip panel (the object tagged "Tooltip"): child 0 background, 1 icon, 2 name, 3
// description. The panel object stays active; its parts show and hide.
class Tooltip : public engine::Behaviour {
public:
    static constexpr engine::TypeName<Tooltip> kTypeName{"Tooltip"};

    Tooltip();

    std::shared_ptr<Item> item;
    int tooltipHeight = 0;
    engine::Ref<engine::GameObject> tooltipTextName;
    engine::Ref<engine::GameObject> tooltipTextDesc;
    engine::Ref<engine::GameObject> tooltipImageIcon;

    // Shows the background, icon, name and description of `item`; without an item nothing shows.
    void activateTooltip();
    // Hides the background, icon, name and description; leaves `item` alone.
    void deactivateTooltip();

private:
    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<Tooltip>& classOperations();
};
