#pragma once
#include "platform/core/Math.h"
#include "platform/packages/touch/TouchControl.h"

namespace engine {

// An on-screen stick: while held, its axis points where the finger is from where it went down
// (x right, y up, length at most 1); released, it recentres.
class Joystick : public TouchControl, public IDragHandler {
public:
    static constexpr TypeName<Joystick> kTypeName{"Joystick"};

    // Screen pixels of finger travel for a full deflection.
    float radius = 100;

    Vector2 axis() const { return axis_; }
    // Sets the deflection, shortened to length 1 when longer.
    void setAxis(Vector2 axis);

    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;

protected:
    void released() override { axis_ = {}; }

private:
    Vector2 axis_;
};

}  // namespace engine
