#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"

// Direction from which a panel slides into view.
enum class SlideType { FromBottom = 0, FromTop = 1, FromLeft = 2, FromRight = 3 };

// Slides its panel into view every time the panel is shown: the panel jumps off screen, waits
// `delayTime` seconds of game time, then eases towards its resting place on every frame.
class UI_SlideIn : public engine::Behaviour {
public:
    static constexpr engine::TypeName<UI_SlideIn> kTypeName{"UI_SlideIn"};

    UI_SlideIn();

    SlideType slideType = SlideType::FromBottom;
    engine::Ref<engine::RectTransform> rectObject;
    engine::Vector2 anchoredPosition;
    engine::Vector2 startingPosition;
    float smooth = 0.1f;
    float delayTime = 0;
    engine::Vector2 tempPosition;
    bool flag = false;

    // Takes the panel's rectangle; its anchored position becomes the resting place.
    void awake() override;
    // Aims the motion at the resting place again (a close only lasts until the panel is shown
    // again), moves the panel off screen and starts the delay before the motion.
    void onEnable() override;
    // Eases the moving coordinate towards the resting place while `flag` is set.
    void update() override;

    // Moves the panel off screen from where it is: a screen height down (FromBottom) or up
    // (FromTop), two screen widths left (FromLeft) or one right (FromRight).
    void OpenWindow();
    // Aims the motion at 1.25 screen heights up, so vertical panels glide out past the top; the
    // resting place is kept for the next time the panel is shown.
    void CloseWindow();
    // Waits `delayTime` seconds of game time, then lets the motion run.
    engine::Routine Delay();

    // Returns current + (target - current) × w with w = 3s² - 2s³, s = `t` clamped to 0..1.
    static float smoothStep(float current, float target, float t);

private:
    void place();

    engine::Vector2 restingPosition_;

    // The operations buttons, delayed calls and the console reach by name, declared once for the class.
    static const engine::ClassOperations<UI_SlideIn>& classOperations();
};
