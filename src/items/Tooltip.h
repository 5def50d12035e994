#pragma once
#include <memory>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

// The tooltip panel (the object tagged "Tooltip"): child 0 background, 1 icon, 2 name, 3 description.
class Tooltip : public engine::Behaviour {
public:
    std::shared_ptr<Item> item;
    int tooltipHeight = 0;
    engine::Ref<engine::GameObject> tooltipTextName;
    engine::Ref<engine::GameObject> tooltipTextDesc;
    engine::Ref<engine::GameObject> tooltipImageIcon;

    // Hides the panel; leaves `item` alone.
    void deactivateTooltip() { gameObject()->setActive(false); }
};
