/*
 * Shows a two-value slider as a switch by comparing its value with onValue, redrawing on a change
 * of state and writing the other value on a tap.
 */
#include "content/scenes/SwitchLook.h"

#include "platform/core/GameObject.h"

bool SwitchLook::isOn() const {
    return slider && slider->value() == onValue;
}

void SwitchLook::refresh() {
    const bool on = isOn();
    // The initial -1 matches neither state, so the first call draws. Parts assigned after that
    // stay undrawn until the state flips.
    if (shown_ == (on ? 1 : 0)) return;
    shown_ = on ? 1 : 0;
    if (track) track->color = on ? kOn : kOff;
    if (knob && slider) {
        // A track 100 wide and a knob 30 wide give 31, which leaves a gap of 4 at either end.
        const float travel = (slider->rectTransform().sizeDelta().x - knob->sizeDelta().x) / 2 - 4;
        knob->setAnchoredPosition({on ? travel : -travel, 0});
    }
    if (word) engine::texts::show(*word, on ? onWord : offWord);
}

void SwitchLook::onPointerClick(engine::PointerEventData& data) {
    if (data.button != engine::PointerButton::Primary || !slider || !slider->isInteractable()) return;
    // With onValue 0, switching off stores 1.
    slider->setValue(isOn() ? 1 - onValue : onValue);
    refresh();
}
