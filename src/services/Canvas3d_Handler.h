#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

// Keeps a screen-space widget over a world object, `showHeight` above it: `target` when one is set
// (an object that lies deeper in the world's hierarchy), else the object at the top of the widget's
// own hierarchy. The widget shrinks to nothing while that point is behind the main camera.
class Canvas3d_Handler : public engine::Behaviour {
public:
    static constexpr engine::TypeName<Canvas3d_Handler> kTypeName{"Canvas3d_Handler"};

    engine::Vector3 newPosi;
    float showHeight = 4;
    engine::Ref<engine::GameObject> target;

    // The point of the world the widget is kept over: the object's position plus showHeight up.
    engine::Vector3 anchorPoint() const;
    // Places the widget at the screen point of anchorPoint (no main camera: the widget stays
    // where it is).
    void update() override;
};
