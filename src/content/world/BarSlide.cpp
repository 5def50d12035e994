/*
 * Watches the animator's play count and, when a new play lands in a state that has a stop, eases
 * the bar from its present offset to that stop.
 */
#include "content/world/BarSlide.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

BarSlide* BarSlide::attach(engine::GameObject& bar, Animator& animator, std::vector<Stop> stops) {
    auto* slide = bar.addComponent<BarSlide>();
    slide->animator = &animator;
    slide->stops = std::move(stops);
    return slide;
}

void BarSlide::start() {
    // Offsets are added to this place, so the bar must stand at its layout position by now. Plays
    // made before this point count as seen.
    home_ = engine::RectTransform::of(*gameObject()).anchoredPosition();
    if (const Animator* a = animator.get()) seen_ = a->playCount();
}

void BarSlide::update() {
    const Animator* a = animator.get();
    if (!a) return;
    if (a->playCount() != seen_) {
        seen_ = a->playCount();
        for (const Stop& stop : stops)
            if (stop.state == a->currentState()) {
                // Starting from the present offset keeps a slide interrupted halfway from jumping.
                from_ = offset_;
                to_ = stop.offset;
                t_ = 0;
                moving_ = true;
            }
    }
    if (!moving_) return;
    // A duration of zero or less finishes the slide in this frame and avoids the division.
    t_ = seconds > 0 ? t_ + engine::Time::unscaledDeltaTime() / seconds : 1;
    if (t_ >= 1) t_ = 1, moving_ = false;
    // Slow at both ends: a quarter of the time gives about 0.16 of the way, half gives 0.5.
    const float eased = t_ * t_ * (3 - 2 * t_);
    offset_ = from_ + (to_ - from_) * eased;
    engine::RectTransform::of(*gameObject()).setAnchoredPosition(home_ + offset_);
}
