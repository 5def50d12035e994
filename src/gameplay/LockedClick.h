#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

// Beside a button: a primary click on the button while it cannot be pressed runs onLockedClick,
// so that a locked choice (a recipe of a later mission) still answers the player, where the
// button's own onClick only runs while it is interactable.
class LockedClick : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr engine::TypeName<LockedClick> kTypeName{"LockedClick"};

    engine::UiEvent<> onLockedClick{"onLockedClick"};

    void onPointerClick(engine::PointerEventData& data) override;
};
