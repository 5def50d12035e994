#pragma once
#include "gameplay/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

// A keyboard walker for a test character: the "Horizontal" axis turns it at 150 degrees per
// second, the "Vertical" axis walks it along its forward axis at 5 units per second, and the
// animator's "Walking" is true exactly while the vertical axis is off zero.
class PlayerMove3D : public engine::Behaviour {
public:
    static constexpr engine::TypeName<PlayerMove3D> kTypeName{"PlayerMove3D"};

    engine::Ref<Animator> anim;

    void update() override;
};

// The keyboard's input axes, -1..1: "Horizontal" from the left and right arrows (A and D),
// "Vertical" from the down and up arrows (S and W); 0 for any other name.
float inputAxis(std::string_view name);
