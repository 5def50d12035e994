/*
 * Measures each press from pressed() to released() to tell a tap from a hold, and repaints the
 * image whenever the latch is set.
 */
#include "platform/packages/touch/RunButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace engine {

void RunButton::setLatched(bool on) {
    latched_ = on;
    show();
}

void RunButton::start() {
    show();
}

void RunButton::show() {
    if (auto* image = gameObject()->getComponent<Image>()) image->color = latched_ ? latchedColor : idleColor;
}

void RunButton::pressed() {
    downAt_ = Time::unscaledTime();
}

// A release after 0.2 s flips the latch; one after 0.5 s leaves it as it was, on or off.
void RunButton::released() {
    if (Time::unscaledTime() - downAt_ <= kTapSeconds) setLatched(!latched_);
}

}  // namespace engine
