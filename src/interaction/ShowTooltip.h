#pragma once
#include <memory>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"

class Tooltip;

// Shows the tooltip panel for its item view while the pointer is over it.
class ShowTooltip : public engine::Behaviour {
public:
    engine::Ref<Tooltip> tooltip;
    engine::Ref<engine::GameObject> tooltipGameObject;
    engine::Ref<engine::RectTransform> canvasRectTransform;
    engine::Ref<engine::RectTransform> tooltipRectTransform;
    std::shared_ptr<Item> item;
};
