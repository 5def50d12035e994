#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Language.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

// Draws a slider of two values (0 and 1) as a switch and makes a tap anywhere on it flip it: the
// track lit while the switch is on, the knob at its right end then and at its left end while off,
// and a word beside it saying which. Sits on a clear cover over the slider, which takes the press
// so that the slider does not set itself from where the finger landed. Which value is "on" is the
// switch's own: the music slider stores 1 for music off.
class SwitchLook : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerClickHandler {
public:
    static constexpr engine::TypeName<SwitchLook> kTypeName{"SwitchLook"};

    // The track's colour on and off.
    static constexpr engine::Color kOn{0.36f, 0.62f, 0.3f, 1};
    static constexpr engine::Color kOff{0.3f, 0.26f, 0.22f, 1};

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> track;
    engine::Ref<engine::RectTransform> knob;
    engine::Ref<engine::Text> word;  // none where the caller shows the state itself
    float onValue = 1;
    engine::Caption onWord, offWord;

    // True while the slider holds the value that means on.
    bool isOn() const;
    // Draws the slider's value now (it also follows each frame, whoever sets the value).
    void refresh();

    void start() override { refresh(); }
    void update() override { refresh(); }
    void onPointerDown(engine::PointerEventData&) override {}
    // A primary tap sets the other value, as a change of the slider does (its onValueChanged runs).
    void onPointerClick(engine::PointerEventData& data) override;

private:
    int shown_ = -1;  // the state drawn last: 1 on, 0 off, -1 not yet
};
