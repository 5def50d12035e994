#pragma once
#include <functional>
#include <memory>

#include "platform/input/WindowEvents.h"

union SDL_Event;

namespace engine {

class GlWindow;

struct WindowRequests;

// What the client's window loop does around reading the events, so that posted events meet it too.
struct SdlWindowHooks {
    std::function<bool(const SDL_Event&)> observer;         // sees each event first; true: taken
    std::function<void(const WindowRequests&)> onRequests;  // acts on what the window asked
    std::function<bool()> muted;                            // whether the client's sound is muted
};

// Window events posted into SDL's queue and read back through pumpSdlEvents, as the window's
// loop reads a person's input. A game controller is SDL's virtual joystick, whose buttons and
// axes reach the client through SDL's own controller events.
std::unique_ptr<WindowEvents> makeSdlWindowEvents(GlWindow& window, SdlWindowHooks hooks);

}  // namespace engine
