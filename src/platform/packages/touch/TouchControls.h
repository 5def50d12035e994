#pragma once
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

class TouchControl;

// Touch input injected by control name (the console; tests). Each injection takes effect in the
// input phase of the next frame, so that the frame's updates see it as a fresh press.
class TouchControls {
public:
    // The first control on an active object of that name, nullptr if none.
    static TouchControl* find(std::string_view name);
    // Taps the control: down in the next frame, released the frame after. False when not found.
    static bool press(std::string_view name);
    static void press(TouchControl& control);
    // Holds `control` down from the next frame on (`on`), or releases it then.
    static void hold(TouchControl& control, bool on);
    // Holds the control down from the next frame on (`on`), or releases it. False when not found.
    static bool hold(std::string_view name, bool on);
    // Holds a joystick deflected by `axis` (a zero axis releases it). False when no joystick of
    // that name is found.
    static bool setAxis(std::string_view name, Vector2 axis);
    // Moves a finger by `delta` over a track pad during the next frame (held for that frame when
    // it was not held already).
    // False when no track pad of that name is found.
    static bool drag(std::string_view name, Vector2 delta);
};

}  // namespace engine
