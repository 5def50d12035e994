#pragma once
#include <functional>
#include <memory>

#include "platform/input/WindowEvents.h"

union SDL_Event;

namespace engine {

class GlWindow;

// Window events posted into SDL's queue and read back through pumpSdlEvents, as the window's
// loop reads a person's input. `observer` sees each event first, as in that loop.
std::unique_ptr<WindowEvents> makeSdlWindowEvents(GlWindow& window,
                                                  std::function<void(const SDL_Event&)> observer);

}  // namespace engine
