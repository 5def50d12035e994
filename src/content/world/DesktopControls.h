#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// The keyboard, mouse and game controller as a convenience on top of the game scene's touch
// controls: WASD or the arrows (or the left stick) push the walking joystick, moving the mouse with
// the right button held (or the right stick) looks around, Shift held (or the left stick pressed
// in) holds the run button, Space jumps, F or a left click into the world fires, Left Ctrl takes
// the aimed shot, C opens crafting and Tab the missions (and close them again), Esc the pause
// dialog (or resumes from it). Everything goes through the same controls a finger uses.
class DesktopControls : public engine::Behaviour {
public:
    static constexpr engine::TypeName<DesktopControls> kTypeName{"DesktopControls"};

    float stickLookPixelsPerSecond = 600;

    void update() override;

private:
    bool pushing_ = false;
    bool looking_ = false;
    bool running_ = false;
    engine::Vector2 lastPointer_;
};
