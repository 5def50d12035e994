#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// The short animation of an item gained: each time its object is shown it rises and fades out over
// `duration` seconds of game time, then hides its object and returns to its resting place.
class PopUpAnimation : public engine::Behaviour {
public:
    static constexpr engine::TypeName<PopUpAnimation> kTypeName{"PopUpAnimation"};

    float duration = 1.2f;  // seconds of game time from shown to hidden
    float rise = 60;        // canvas units the object climbs meanwhile

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void place(float t);

    engine::Vector2 restingPosition_{};
    float restingAlpha_ = 1;
    float elapsed_ = 0;
};
