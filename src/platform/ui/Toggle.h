#pragma once
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Graphic;

// An on/off switch: a primary click flips it while it is interactable.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static constexpr TypeName<Toggle> kTypeName{"Toggle"};

    Ref<Graphic> graphic;  // the check mark, shown while on (optional)
    UiEvent<bool> onValueChanged{"onValueChanged"};

    bool isOn() const { return isOn_; }
    // Sets the state; onValueChanged runs when it changes.
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);

    void onPointerClick(PointerEventData& data) override;

private:
    void updateVisuals();
    bool isOn_ = false;
};

}  // namespace engine
