/*
 * Moves a panel by tracking two points: startingPosition is where the panel is now and
 * anchoredPosition is where it is heading. Showing the panel pushes the first off screen and holds
 * the motion behind flag until the delay routine ends; update then narrows the gap frame by frame.
 * awake has to come first, because it records the resting place.
 */
#include "services/UI_SlideIn.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Screen.h"

const engine::ClassOperations<UI_SlideIn>& UI_SlideIn::classOperations() {
    using Ops = engine::ClassOperations<UI_SlideIn>;
    static const Ops ops{
        Ops::op("OpenWindow", &UI_SlideIn::OpenWindow),
        Ops::op("CloseWindow", &UI_SlideIn::CloseWindow),
    };
    return ops;
}

UI_SlideIn::UI_SlideIn() {
    bindOperations(classOperations());
}

void UI_SlideIn::awake() {
    rectObject = &engine::RectTransform::of(*gameObject());
    anchoredPosition = startingPosition = restingPosition_ = rectObject->anchoredPosition();
}

void UI_SlideIn::onEnable() {
    anchoredPosition = restingPosition_;
    OpenWindow();
    // Cleared so that motion still allowed from an earlier showing cannot run before the new delay
    // ends.
    flag = false;
    startRoutine(Delay());
}

// With smooth at 0.1, w = 0.03 - 0.002 = 0.028: a panel 1000 units away moves 28 units on the
// first frame and less on each later one.
float UI_SlideIn::smoothStep(float current, float target, float t) {
    const float s = engine::clamp01(t);
    const float w = 3 * s * s - 2 * s * s * s;
    return current + (target - current) * w;
}

void UI_SlideIn::update() {
    if (!flag) return;
    // Only the sliding axis is eased, so the y target set by CloseWindow does not move a left or
    // right panel.
    if (slideType == SlideType::FromLeft || slideType == SlideType::FromRight)
        startingPosition.x = smoothStep(startingPosition.x, anchoredPosition.x, smooth);
    else
        startingPosition.y = smoothStep(startingPosition.y, anchoredPosition.y, smooth);
    place();
}

void UI_SlideIn::OpenWindow() {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    switch (slideType) {
        case SlideType::FromBottom:
            startingPosition.y -= height;
            break;
        case SlideType::FromTop:
            startingPosition.y += height;
            break;
        case SlideType::FromLeft:
            startingPosition.x -= 2 * width;
            break;
        case SlideType::FromRight:
            startingPosition.x += width;
            break;
    }
    place();
}

void UI_SlideIn::CloseWindow() {
    anchoredPosition.y = 1.25f * static_cast<float>(engine::Screen::height());
}

engine::Routine UI_SlideIn::Delay() {
    co_await engine::seconds(delayTime);
    flag = true;
}

void UI_SlideIn::place() {
    if (engine::RectTransform* rect = rectObject.get()) rect->setAnchoredPosition(startingPosition);
}
