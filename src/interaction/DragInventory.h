#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

// The header of a panel: dragging it moves the whole panel and keeps the point under the pointer
// where it was on the panel; the panel never leaves its canvas.
class DragInventory : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler {
public:
    static constexpr engine::TypeName<DragInventory> kTypeName{"DragInventory"};

    engine::Vector2 pointerOffset;
    engine::Ref<engine::RectTransform> canvasRectTransform;
    engine::Ref<engine::RectTransform> panelRectTransform;

    void awake() override;
    void onPointerDown(engine::PointerEventData& data) override;
    void onDrag(engine::PointerEventData& data) override;
};
