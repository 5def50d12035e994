/*
 * Turns calls for mouse, key, touch, focus and controller input into SDL input, and has the client
 * read it at once through pumpSdlEvents. Mouse, key, finger and focus calls fill an SDL_Event and
 * go through post(); controller calls change a virtual joystick and go straight to pump(). Both
 * ways end in pump(), which passes the window's requests to the hooks. Between calls the object
 * remembers the last pointer position, the buttons held, the last reported focus and the open
 * joystick.
 */
#include "platform/input/sdl/SdlWindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/sdl/SdlInput.h"
#include "platform/render/gl/GlWindow.h"

namespace engine {
namespace {

// The touch device the posted fingers belong to.
constexpr SDL_TouchID kTouchDevice = 1;

class SdlWindowEvents : public WindowEvents {
public:
    SdlWindowEvents(GlWindow& window, SdlWindowHooks hooks) : window_(window), hooks_(std::move(hooks)) {}
    // Unplugging pumps the queue and so runs the hooks once more: the window and whatever the
    // hooks capture must still be alive here. Without a controller it does nothing.
    ~SdlWindowEvents() override { plugController(false); }

    // Game screen points have y up from the bottom edge, SDL window points y down from the top,
    // and the two sizes may differ. With a 1600x1200 screen in an 800x600 window, (400, 300)
    // becomes (400 * 0.5, (1200 - 300) * 0.5) = (200, 450).
    Vector2 windowPointOf(Vector2 screen) const override {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_.sdlWindow(), &ww, &wh);
        float sx = static_cast<float>(ww) / static_cast<float>(std::max(1, window_.width()));
        float sy = static_cast<float>(wh) / static_cast<float>(std::max(1, window_.height()));
        return {screen.x * sx, (static_cast<float>(window_.height()) - screen.y) * sy};
    }

    // `at` is in SDL window points, as windowPointOf() returns them, rounded to whole points.
    void postMouse(MouseAction action, Vector2 at, MouseButton button) override {
        SDL_Event e{};
        int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
        Uint32 id = SDL_GetWindowID(window_.sdlWindow());
        if (action == MouseAction::Move) {
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = id;
            e.motion.x = x, e.motion.y = y;
            // Motion is relative to the last posted mouse event, presses included: a press at (10,
            // 10) followed by a move to (14, 9) gives xrel 4 and yrel -1.
            e.motion.xrel = x - lastX_, e.motion.yrel = y - lastY_;
            e.motion.state = buttonsHeld_;
        } else {
            const Uint8 sdlButton = button == MouseButton::Right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT;
            e.type = action == MouseAction::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = id;
            e.button.button = sdlButton;
            e.button.state = action == MouseAction::Down ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x, e.button.y = y;
            // The held mask is kept by hand, since posted presses do not change SDL's own mouse
            // state; later moves carry it, so a drag can be told from a hover.
            if (action == MouseAction::Down)
                buttonsHeld_ |= SDL_BUTTON(sdlButton);
            else
                buttonsHeld_ &= ~SDL_BUTTON(sdlButton);
        }
        lastX_ = x, lastY_ = y;
        post(e);
    }

    // `name` is a key name as SDL spells it; an unknown one returns false and posts nothing.
    bool postKey(const std::string& name, bool down) override {
        SDL_Keycode key = SDL_GetKeyFromName(name.c_str());
        if (key == SDLK_UNKNOWN) return false;
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = SDL_GetWindowID(window_.sdlWindow());
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        post(e);
        return true;
    }

    // SDL gives finger positions as fractions of the window, so x = 400 in a window 800 wide is
    // sent as 0.5. `finger` tells simultaneous touches apart and must stay the same from Down to
    // Up.
    void postFinger(MouseAction action, Vector2 at, int finger) override {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_.sdlWindow(), &ww, &wh);
        SDL_Event e{};
        e.type = action == MouseAction::Down ? SDL_FINGERDOWN
                 : action == MouseAction::Up ? SDL_FINGERUP
                                             : SDL_FINGERMOTION;
        e.tfinger.touchId = kTouchDevice;
        e.tfinger.fingerId = finger;
        e.tfinger.x = at.x / static_cast<float>(std::max(1, ww));
        e.tfinger.y = at.y / static_cast<float>(std::max(1, wh));
        e.tfinger.pressure = action == MouseAction::Up ? 0.0f : 1.0f;
        e.tfinger.windowID = SDL_GetWindowID(window_.sdlWindow());
        post(e);
    }

    // Only the event is posted; the real window keeps its focus. state() follows once pump() sees
    // the change reported.
    void postFocus(bool gained) override {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window_.sdlWindow());
        e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
        post(e);
    }

    // Returns false when the controller is already in the wanted state or cannot be set up. While
    // pad_ is set, one start of the controller subsystem is held, and each way out that leaves
    // pad_ null after a start gives it back.
    bool plugController(bool in) override {
        if (in == (pad_ != nullptr)) return false;
        if (in) {
            if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
            const int device = SDL_JoystickAttachVirtual(
                SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
            pad_ = device < 0 ? nullptr : SDL_JoystickOpen(device);
            if (!pad_) {
                if (device >= 0) SDL_JoystickDetachVirtual(device);
                SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
                return false;
            }
        } else {
            // The id must be read before the joystick is closed. Device indices can shift as other
            // controllers come and go, so the device is found again by this id and not by the
            // index it was attached with.
            const SDL_JoystickID id = SDL_JoystickInstanceID(pad_);
            SDL_JoystickClose(pad_);
            pad_ = nullptr;
            for (int i = 0; i < SDL_NumJoysticks(); ++i)
                if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        }
        pump();
        return true;
    }

    bool postControllerButton(const std::string& name, bool down) override {
        const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
        if (!pad_ || button == SDL_CONTROLLER_BUTTON_INVALID) return false;
        // SDL's button number serves directly as the virtual joystick's button index, which is why
        // plugController() attaches it with SDL_CONTROLLER_BUTTON_MAX buttons. No event is pushed
        // here: SDL makes it from the changed state when it updates its joysticks.
        SDL_JoystickSetVirtualButton(pad_, button, down ? SDL_PRESSED : SDL_RELEASED);
        pump();
        return true;
    }

    bool tiltControllerStick(Stick stick, Vector2 axes) override {
        if (!pad_) return false;
        // Clamping first keeps the result within Sint16: 1 gives 32767, -1 gives -32767, and 3
        // counts as 1.
        auto axis = [](float v) {
            return static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
        };
        const bool left = stick == Stick::Left;
        SDL_JoystickSetVirtualAxis(pad_, left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX,
                                   axis(axes.x));
        // SDL's stick axes point down; ours point up.
        SDL_JoystickSetVirtualAxis(pad_, left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY,
                                   axis(-axes.y));
        pump();
        return true;
    }

    WindowState state() const override {
        WindowState s;
        s.width = window_.width();
        s.height = window_.height();
        s.fullscreen = window_.fullscreen();
        s.focused = focused_;
        // Without a `muted` hook the sound is reported as not muted.
        s.muted = hooks_.muted && hooks_.muted();
        s.controller = pad_ != nullptr;
        return s;
    }

    void readQueue() override { pump(); }

private:
    // SDL copies the event into its queue, so the caller's local may go. The pump also reads
    // whatever else was waiting there, before this call returns.
    void post(SDL_Event& e) {
        SDL_PushEvent(&e);
        pump();
    }
    void pump() {
        const WindowRequests requests = pumpSdlEvents(window_, hooks_.observer);
        // Focus is stored before onRequests runs, so a handler that asks for state() sees the new
        // value. The handler runs on each pump, even when nothing was requested.
        if (requests.focusChanged) focused_ = requests.focused;
        if (hooks_.onRequests) hooks_.onRequests(requests);
    }

    GlWindow& window_;
    SdlWindowHooks hooks_;
    int lastX_ = 0, lastY_ = 0;
    Uint32 buttonsHeld_ = 0;  // SDL_BUTTON masks of the posted buttons still down
    bool focused_ = true;
    SDL_Joystick* pad_ = nullptr;
};

}  // namespace

std::unique_ptr<WindowEvents> makeSdlWindowEvents(GlWindow& window, SdlWindowHooks hooks) {
    return std::make_unique<SdlWindowEvents>(window, std::move(hooks));
}

}  // namespace engine
