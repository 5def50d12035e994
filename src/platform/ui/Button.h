#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A button: a primary click runs onClick while the button is active, enabled and interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    static constexpr TypeName<Button> kTypeName{"Button"};

    UiEvent<> onClick{"onClick"};

    // Runs onClick as a click would; does nothing when the button cannot be pressed now.
    // Returns whether it ran.
    bool press();

    void onPointerClick(PointerEventData& data) override;
};

}  // namespace engine
