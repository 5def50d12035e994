/*
 * Derives position and alpha from the elapsed share of the duration, measured against resting
 * values captured in awake.
 */
#include "world/PopUpAnimation.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void PopUpAnimation::awake() {
    restingPosition_ = engine::RectTransform::of(*gameObject()).anchoredPosition();
    if (auto* image = getComponent<engine::Image>()) restingAlpha_ = image->color.a;
}

void PopUpAnimation::onEnable() {
    elapsed_ = 0;
    place(0);
}

void PopUpAnimation::onDisable() {
    place(0);
}

void PopUpAnimation::update() {
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= duration) {
        // Deactivating leads to onDisable, which restores the resting look.
        gameObject()->setActive(false);
        return;
    }
    place(duration > 0 ? elapsed_ / duration : 1);
}

void PopUpAnimation::place(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    engine::RectTransform::of(*gameObject())
        .setAnchoredPosition(restingPosition_ + engine::Vector2{0, rise * t});
    // Scaling the stored alpha rather than the current one keeps the fade from compounding across
    // frames.
    if (auto* image = getComponent<engine::Image>()) image->color.a = restingAlpha_ * (1 - t);
}
