#pragma once
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace engine {

enum class MouseAction { Down, Move, Up };
enum class MouseButton { Left, Right };
enum class Stick { Left, Right };

// The window as the client sees it now.
struct WindowState {
    int width = 0, height = 0;  // drawable pixels
    bool fullscreen = false;
    bool focused = true;      // as the last focus event said
    bool muted = false;       // the client's sound
    bool controller = false;  // a game controller is plugged in
};

// The desktop window's own event queue, reached from a script: what is posted here travels the
// same road as a person's mouse and keys (the window system's queue, then the client's reading of
// it). Absent in the headless console.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    // The window point (pixels from the top-left) over the screen point `screen` (y up).
    virtual Vector2 windowPointOf(Vector2 screen) const = 0;
    // Queues a mouse event of `button` (a move: with the buttons held so far) at the window point
    // and reads the queue as the client does.
    virtual void postMouse(MouseAction action, Vector2 window, MouseButton button = MouseButton::Left) = 0;
    // Queues a press (down or up) of the key with that name (as SDL names keys: "I", "F11") and
    // reads the queue; false when no key has that name.
    virtual bool postKey(const std::string& name, bool down) = 0;
    // Queues a touch of finger `finger` (0, 1, ...) at the window point and reads the queue.
    virtual void postFinger(MouseAction action, Vector2 window, int finger) = 0;
    // Queues the window's gaining (true) or losing of the input focus and reads the queue.
    virtual void postFocus(bool gained) = 0;
    // Plugs a game controller in (true) or pulls it out, as the window system reports a device,
    // and reads the queue; false when there is nothing to do (already in, or none to pull out).
    virtual bool plugController(bool in) = 0;
    // Presses (or releases) the plugged-in controller's button of that name, as SDL names them
    // ("a", "y", "start", "rightshoulder"), and reads the queue; false for an unknown name or
    // without a controller.
    virtual bool postControllerButton(const std::string& name, bool down) = 0;
    // Tilts a stick of the plugged-in controller (x right, y up, each -1..1) and reads the queue;
    // false without a controller.
    virtual bool tiltControllerStick(Stick stick, Vector2 axes) = 0;
    virtual WindowState state() const = 0;
    // Reads the window's queue as the client's loop does once a frame (what the window system
    // itself reports: a new size, the focus).
    virtual void readQueue() = 0;

    static WindowEvents* current();
    static void install(std::unique_ptr<WindowEvents> events);
};

}  // namespace engine
