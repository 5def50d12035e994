#pragma once
#include <string>
#include <vector>

#include "gameplay/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class GameObject;
}

// Slides a HUD bar to where its Animator's state puts it: each state names an offset from the
// bar's place in the layout ("ToolDown" below the screen's edge, "CloseBar" off to the side), and
// a newly played state moves the bar there over `seconds` of real time (the bars move while the
// game is paused too). A bar at rest costs one comparison a frame.
class BarSlide : public engine::Behaviour {
public:
    static constexpr engine::TypeName<BarSlide> kTypeName{"BarSlide"};

    struct Stop {
        std::string state;
        engine::Vector2 offset;
    };
    engine::Ref<Animator> animator;
    std::vector<Stop> stops;
    float seconds = 0.25f;

    // Gives `bar` (which carries `animator`) a slide between `stops`.
    static BarSlide* attach(engine::GameObject& bar, Animator& animator, std::vector<Stop> stops);

    // The bar's offset from its place in the layout now.
    engine::Vector2 offset() const { return offset_; }
    bool isMoving() const { return moving_; }

    void start() override;
    void update() override;

private:
    engine::Vector2 home_{};
    engine::Vector2 offset_{};
    engine::Vector2 from_{};
    engine::Vector2 to_{};
    float t_ = 0;
    int seen_ = 0;
    bool moving_ = false;
};
