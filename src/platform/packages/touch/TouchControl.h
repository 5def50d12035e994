#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

// An on-screen touch control: down while a finger holds it. Pointer events on its object press
// and release it at once; TouchControls injects presses by name for the next frame.
class TouchControl : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool held() const { return held_; }
    // True in the frame in which the control went down (also for a tap released in that frame).
    bool wentDown() const;
    // True in the frame in which the control was released.
    bool wentUp() const;

    // Puts the control down or releases it now; "this frame" is the frame running (or last run).
    void setHeld(bool on);

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onDisable() override;

protected:
    // Called as the control goes down, and as it is released.
    virtual void pressed() {}
    virtual void released() {}

private:
    bool held_ = false;
    uint64_t downFrame_ = UINT64_MAX;
    uint64_t upFrame_ = UINT64_MAX;
};

// A touch button ("Button-Jump", "Button-Fire").
class TouchButton : public TouchControl {
public:
    static constexpr TypeName<TouchButton> kTypeName{"TouchButton"};
};

}  // namespace engine
