#include "platform/input/sdl/SdlWindowEvents.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/input/sdl/SdlInput.h"
#include "platform/render/gl/GlWindow.h"

namespace engine {
namespace {

class SdlWindowEvents : public WindowEvents {
public:
    SdlWindowEvents(GlWindow& window, std::function<void(const SDL_Event&)> observer)
        : window_(window), observer_(std::move(observer)) {}

    Vector2 windowPointOf(Vector2 screen) const override {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_.sdlWindow(), &ww, &wh);
        float sx = static_cast<float>(ww) / static_cast<float>(std::max(1, window_.width()));
        float sy = static_cast<float>(wh) / static_cast<float>(std::max(1, window_.height()));
        return {screen.x * sx, (static_cast<float>(window_.height()) - screen.y) * sy};
    }

    void postMouse(MouseAction action, Vector2 at) override {
        SDL_Event e{};
        int x = static_cast<int>(std::lround(at.x)), y = static_cast<int>(std::lround(at.y));
        Uint32 id = SDL_GetWindowID(window_.sdlWindow());
        if (action == MouseAction::Move) {
            e.type = SDL_MOUSEMOTION;
            e.motion.windowID = id;
            e.motion.x = x, e.motion.y = y;
            e.motion.xrel = x - lastX_, e.motion.yrel = y - lastY_;
            e.motion.state = buttonHeld_ ? SDL_BUTTON_LMASK : 0;
        } else {
            e.type = action == MouseAction::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.windowID = id;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = action == MouseAction::Down ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x, e.button.y = y;
            buttonHeld_ = action == MouseAction::Down;
        }
        lastX_ = x, lastY_ = y;
        post(e);
    }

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

private:
    void post(SDL_Event& e) {
        SDL_PushEvent(&e);
        pumpSdlEvents(window_, observer_);
    }

    GlWindow& window_;
    std::function<void(const SDL_Event&)> observer_;
    int lastX_ = 0, lastY_ = 0;
    bool buttonHeld_ = false;
};

}  // namespace

std::unique_ptr<WindowEvents> makeSdlWindowEvents(GlWindow& window,
                                                  std::function<void(const SDL_Event&)> observer) {
    return std::make_unique<SdlWindowEvents>(window, std::move(observer));
}

}  // namespace engine
