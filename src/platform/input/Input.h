#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Key codes: a letter is its lowercase ASCII code ('e' = 101), a digit its ASCII digit ('1' =
// 49); the other keys have the codes below.
namespace KeyCode {
constexpr int None = 0;
constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Delete = 127;
constexpr int UpArrow = 273;
constexpr int DownArrow = 274;
constexpr int RightArrow = 275;
constexpr int LeftArrow = 276;
constexpr int F1 = 282;  // F1 .. F12 follow in order
constexpr int RightShift = 303;
constexpr int LeftShift = 304;
constexpr int RightControl = 305;
constexpr int LeftControl = 306;
constexpr int RightAlt = 307;
constexpr int LeftAlt = 308;
constexpr int Mouse0 = 323;  // primary pointer button
constexpr int Mouse1 = 324;
constexpr int Mouse2 = 325;

// The code for a key name: a single letter or digit ("e", "E", "1"), or one of "escape",
// "space", "return", "tab", "backspace", "delete", "up", "down", "left", "right", "f1".."f12",
// "leftshift", "rightshift", "leftcontrol", "rightcontrol", "leftalt", "rightalt",
// "mouse0".."mouse2". None for anything else.
int fromName(std::string_view name);
// The name of a code as fromName reads it; "" for codes without one.
std::string name(int keyCode);
}  // namespace KeyCode

// Keyboard state as the game reads it, frame by frame. Backends and the console inject key
// presses and releases; an injected event takes effect in the next frame the engine runs, so a
// key pressed between frames reads as "down" for exactly that frame.
class Input {
public:
    // True during the frame in which the key went down.
    static bool getKeyDown(int keyCode);
    // True during the frame in which the key went up.
    static bool getKeyUp(int keyCode);
    // True while the key is held.
    static bool getKey(int keyCode);
    // True when any key went down this frame.
    static bool anyKeyDown();

    static void keyDown(int keyCode);
    static void keyUp(int keyCode);
    // A press and its release: down in the next frame, up in the frame after it.
    static void tap(int keyCode);

    // Forgets every key state and pending event.
    static void reset();
};

}  // namespace engine
