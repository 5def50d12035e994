/*
 * Drains SDL's event queue once per call and passes what it finds to the game: mouse and touch to
 * the event system, keys, mouse buttons and controller buttons to Input, and the sticks to
 * Gamepad. Quit, focus changes and the overlay key go back to the caller as requests. Positions
 * are turned into drawable pixels with y up before they leave. One controller at a time is held
 * open, in a static pointer shared by the device events and the stick reading after the loop.
 */
#include "platform/input/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/render/gl/GlWindow.h"
#include "platform/ui/EventSystem.h"

namespace engine {
namespace {

// SDL's window coordinates start at the top-left and may differ from drawable pixels (high-DPI).
Vector2 toScreen(GlWindow& window, float x, float y) {
    // In a window of 800x600 with 1600x1200 drawable pixels, the point (100, 50) becomes (200,
    // 1100). The lower bound of 1 keeps a window of size zero from dividing by zero.
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window.sdlWindow(), &ww, &wh);
    float sx = static_cast<float>(window.width()) / std::max(1, ww);
    float sy = static_cast<float>(window.height()) / std::max(1, wh);
    return {x * sx, static_cast<float>(window.height()) - y * sy};
}

// Without a current event system the press or release is dropped here; the caller still reports
// the button to Input.
void pointer(bool down, PointerButton button, Vector2 at) {
    EventSystem* events = EventSystem::current();
    if (!events) return;
    if (down)
        events->pointerDown(button, at);
    else
        events->pointerUp(button, at);
}

// The raw range is -32768..32767, so full negative tilt comes out just below -1 and is clamped.
// The dead zone is per axis and the rest is not rescaled: a raw 6553 gives 0, while 6554 gives
// about 0.2.
float stickAxis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    float v = SDL_GameControllerGetAxis(pad, axis) / 32767.0f;
    return std::fabs(v) < 0.2f ? 0.0f : std::clamp(v, -1.0f, 1.0f);
}

// A controller's buttons stand for the keys a keyboard player would press.
int keyForButton(int button) {
    // Letters are returned as lowercase characters because those are their key codes. Buttons
    // without a case give None, which the caller skips.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::Space;
        case SDL_CONTROLLER_BUTTON_X:
            return 'f';
        case SDL_CONTROLLER_BUTTON_Y:
            return 'i';
        case SDL_CONTROLLER_BUTTON_B:
            return 'c';
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::Tab;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::Escape;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return KeyCode::LeftControl;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return KeyCode::LeftShift;
        default:
            return KeyCode::None;
    }
}

// Returns a reference so that the event loop can set and clear the pointer; null means no
// controller is open.
SDL_GameController*& openPad() {
    static SDL_GameController* pad = nullptr;
    return pad;
}

}  // namespace

// SDL's letters and digits already are the ASCII codes the game uses, so they pass through.
// Function keys are shifted as a block: F5 is 4 past F1, hence 282 + 4 = 286. SDL numbers the
// arrows and modifiers differently, so these are mapped one by one.
int keyCodeFromSdl(int key) {
    if (key >= SDLK_a && key <= SDLK_z) return key;
    if (key >= SDLK_0 && key <= SDLK_9) return key;
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode::F1 + (key - SDLK_F1);
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            return KeyCode::None;
    }
}

WindowRequests pumpSdlEvents(GlWindow& window, const std::function<bool(const SDL_Event&)>& observer) {
    WindowRequests requests;
    // Runs on the first call alone. If it fails, later controller events open nothing and the
    // sticks stay at zero.
    static bool padSystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // An observer that returns true consumes the event; nothing below sees it, not even a
        // quit.
        if (observer && observer(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
                requests.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    // With several focus events in one call the last one decides the value.
                    requests.focusChanged = true;
                    requests.focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                }
                break;
            case SDL_MOUSEMOTION:
                // SDL also makes mouse events out of touches. They are skipped here and for the
                // buttons below, because the finger events already report the same touch and it
                // would count twice.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                if (EventSystem* events = EventSystem::current())
                    events->pointerMove(
                        toScreen(window, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                bool down = e.type == SDL_MOUSEBUTTONDOWN;
                PointerButton b = e.button.button == SDL_BUTTON_RIGHT    ? PointerButton::Secondary
                                  : e.button.button == SDL_BUTTON_MIDDLE ? PointerButton::Middle
                                                                         : PointerButton::Primary;
                Vector2 at = toScreen(window, static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                // The pointer is moved first, so that the event system knows the position of the
                // press even when no motion event came before it.
                if (EventSystem* events = EventSystem::current()) events->pointerMove(at);
                pointer(down, b, at);
                // Relies on the numeric values of PointerButton: changing their order would change
                // which mouse key code Input gets.
                int code = KeyCode::Mouse0 + static_cast<int>(b);
                down ? Input::keyDown(code) : Input::keyUp(code);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Touches arrive in 0..1 of the window, y from the top; each finger is a pointer.
                Vector2 at{e.tfinger.x * window.width(), (1 - e.tfinger.y) * window.height()};
                // Touch positions are fractions of the window, so they scale straight to drawable
                // pixels without toScreen: (0.25, 0.25) on 800x600 gives (200, 450). Touches go to
                // the event system and set no key in Input.
                EventSystem* events = EventSystem::current();
                if (!events) break;
                const int64_t finger = e.tfinger.fingerId;
                if (e.type == SDL_FINGERDOWN)
                    events->touchDown(finger, at);
                else if (e.type == SDL_FINGERUP)
                    events->touchUp(finger, at);
                else
                    events->touchMove(finger, at);
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // A held key makes SDL repeat its press; dropping the repeats leaves Input with
                // one press and one release.
                if (e.key.repeat) break;
                // The press of F11 is used up here and does not reach Input, unlike F1 below,
                // which asks for the overlay and is also passed on as a key.
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11) {
                    window.setFullscreen(!window.fullscreen());
                    break;
                }
                if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1) requests.toggleOverlay = true;
                int code = keyCodeFromSdl(e.key.keysym.sym);
                if (code == KeyCode::None) break;
                e.type == SDL_KEYDOWN ? Input::keyDown(code) : Input::keyUp(code);
                break;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // A controller added while another is open is ignored. The event carries a device
                // index here, which is what opening needs.
                if (padSystem && !openPad()) openPad() = SDL_GameControllerOpen(e.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                // On removal the same field holds an instance id instead, so it is compared with
                // the id of the open controller; pulling out a different one changes nothing.
                if (openPad() &&
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(openPad())) == e.cdevice.which) {
                    SDL_GameControllerClose(openPad());
                    // Must follow the close: the stick reading after the loop would otherwise use
                    // a closed controller, and no new one could be opened.
                    openPad() = nullptr;
                }
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                int code = keyForButton(e.cbutton.button);
                if (code != KeyCode::None)
                    e.type == SDL_CONTROLLERBUTTONDOWN ? Input::keyDown(code) : Input::keyUp(code);
                break;
            }
            default:
                break;
        }
    }
    // Read after the queue is drained, so the axes include the latest motion. SDL's y axis points
    // down, hence the minus signs. Without a controller the sticks are set to zero, so that one
    // pulled out while tilted does not keep its last value.
    if (SDL_GameController* pad = openPad())
        Gamepad::setSticks(
            {stickAxis(pad, SDL_CONTROLLER_AXIS_LEFTX), -stickAxis(pad, SDL_CONTROLLER_AXIS_LEFTY)},
            {stickAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX), -stickAxis(pad, SDL_CONTROLLER_AXIS_RIGHTY)});
    else
        Gamepad::setSticks({}, {});
    return requests;
}

}  // namespace engine
