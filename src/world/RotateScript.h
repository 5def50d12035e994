#pragma once
#include "platform/core/Component.h"

// Spins its object by 5 degrees about its own z axis, clockwise seen from the front, every frame.
class RotateScript : public engine::Behaviour {
public:
    static constexpr engine::TypeName<RotateScript> kTypeName{"RotateScript"};

    void update() override;
};
