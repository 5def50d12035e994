#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace engine {

enum class MouseAction { Down, Move, Up };

// The desktop window's own event queue, reached from a script: what is posted here travels the
// same road as a person's mouse and keys (the window system's queue, then the client's reading of
// it). Absent in the headless console.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    // The window point (pixels from the top-left) over the screen point `screen` (y up).
    virtual Vector2 windowPointOf(Vector2 screen) const = 0;
    // Queues a left-button mouse event at the window point and reads the queue as the client does.
    virtual void postMouse(MouseAction action, Vector2 window) = 0;
    // Queues a press (down or up) of the key with that name (as SDL names keys: "I", "F11") and
    // reads the queue; false when no key has that name.
    virtual bool postKey(const std::string& name, bool down) = 0;

    static WindowEvents* current();
    static void install(std::unique_ptr<WindowEvents> events);
};

}  // namespace engine
