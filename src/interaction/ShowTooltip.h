#pragma once
#include <memory>

#include "items/Item.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

class Tooltip;

// Shows the tooltip panel for its item view while the pointer is over it: at the view's lower
// right corner, higher by the panel's tooltipHeight in a hotbar.
class ShowTooltip : public engine::Behaviour,
                    public engine::IPointerEnterHandler,
                    public engine::IPointerExitHandler {
public:
    static constexpr engine::TypeName<ShowTooltip> kTypeName{"ShowTooltip"};

    engine::Ref<Tooltip> tooltip;
    engine::Ref<engine::GameObject> tooltipGameObject;
    engine::Ref<engine::RectTransform> canvasRectTransform;
    engine::Ref<engine::RectTransform> tooltipRectTransform;
    std::shared_ptr<Item> item;

    void start() override;
    void onPointerEnter(engine::PointerEventData& data) override;
    void onPointerExit(engine::PointerEventData& data) override;
};
