#pragma once
#include <functional>

union SDL_Event;

namespace engine {

class GlWindow;

// What the window asked of the client while its events were read.
struct WindowRequests {
    bool quit = false;          // the window was closed
    bool focusChanged = false;  // focus was lost or regained; see `focused`
    bool focused = true;
    bool toggleOverlay = false;  // F1
};

// Reads the window's pending SDL events and hands them to the game: the mouse (and touches) as
// the pointer of the EventSystem, with the left button as the primary and the right as the
// secondary button; keys to Input; F11 toggles fullscreen. Returns what the window asked for.
// `observer`, when given, sees every event first (the developer overlay); an event it takes (it
// returns true) does not reach the game.
WindowRequests pumpSdlEvents(GlWindow& window, const std::function<bool(const SDL_Event&)>& observer = {});

// The Input key code of an SDL key, KeyCode::None for keys the game does not know.
int keyCodeFromSdl(int sdlKeycode);

}  // namespace engine
