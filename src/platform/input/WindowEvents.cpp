/*
 * Holds the window event queue that callers share; installing another destroys the previous one,
 * and current gives null while none is installed.
 */
#include "platform/input/WindowEvents.h"

namespace engine {
namespace {

std::unique_ptr<WindowEvents>& installed() {
    static std::unique_ptr<WindowEvents> events;
    return events;
}

}  // namespace

WindowEvents* WindowEvents::current() {
    return installed().get();
}

void WindowEvents::install(std::unique_ptr<WindowEvents> events) {
    installed() = std::move(events);
}

}  // namespace engine
