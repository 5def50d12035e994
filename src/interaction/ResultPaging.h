#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

class CraftGrid;
class CraftResultSlot;

// The arrows beside a craft panel's result slot: each press shows the previous (LeftClick) or the
// next (RightClick) craftable result, wrapping at the ends.
class LeftClick : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr engine::TypeName<LeftClick> kTypeName{"LeftClick"};

    engine::Ref<CraftGrid> craftSystem;
    engine::Ref<CraftResultSlot> resultScript;

    void onPointerDown(engine::PointerEventData& data) override;
};

class RightClick : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr engine::TypeName<RightClick> kTypeName{"RightClick"};

    engine::Ref<CraftGrid> craftSystem;
    engine::Ref<CraftResultSlot> resultScript;

    void onPointerDown(engine::PointerEventData& data) override;
};
