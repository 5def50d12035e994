#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// Keeps a screen-space widget over the world object at the top of its hierarchy, `showHeight`
// above it; the widget shrinks to nothing while that point is behind the main camera.
class Canvas3d_Handler : public engine::Behaviour {
public:
    static constexpr engine::TypeName<Canvas3d_Handler> kTypeName{"Canvas3d_Handler"};

    engine::Vector3 newPosi;
    float showHeight = 4;

    // Places the widget at the screen point of the object's top plus showHeight (no main camera:
    // the widget stays where it is).
    void update() override;
};
