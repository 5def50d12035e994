/*
 * Turns injected key events into key states that can be asked for frame by frame. keyDown, keyUp
 * and tap queue events stamped with a coming frame; the queries first call settled, which applies
 * what is due, and then look at the key's held flag or compare its stored frame numbers with the
 * current one. They share one State, created on first use. The KeyCode functions stand apart and
 * translate between names and codes.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"

namespace engine {
namespace {

struct KeyState {
    bool held = false;
    uint64_t downFrame = 0;
    uint64_t upFrame = 0;
};

struct Pending {
    int key;
    bool down;
    uint64_t frame;
};

struct State {
    std::unordered_map<int, KeyState> keys;
    // In ascending frame order, which push keeps and settled depends on.
    std::vector<Pending> pending;
    uint64_t lastFrame = 0;
    uint64_t anyDownFrame = 0;
};

State& state() {
    static State s;
    return s;
}

// Gives 0 without an engine; getKeyDown, getKeyUp and anyKeyDown read false at that number.
uint64_t frameNow() {
    return Engine::exists() ? Engine::current().frameNumber() : 0;
}

// Applies the events due by the current frame; a frame count that went backwards means a new
// engine, so the old key states are dropped.
State& settled() {
    State& s = state();
    uint64_t frame = frameNow();
    if (frame < s.lastFrame) {
        s.keys.clear();
        s.anyDownFrame = 0;
        // The old stamps could lie far ahead in the new count, so waiting events move to its next
        // frame.
        for (Pending& p : s.pending) p.frame = frame + 1;
    }
    s.lastFrame = frame;
    size_t applied = 0;
    // The order of the queue lets the loop stop at the first event that is not due.
    for (; applied < s.pending.size() && s.pending[applied].frame <= frame; ++applied) {
        const Pending& p = s.pending[applied];
        KeyState& k = s.keys[p.key];
        if (p.down) {
            // A second press while the key is held is not a new one and leaves downFrame alone.
            if (!k.held) {
                // The stamp is the event's frame, not that of this call: a press for frame 11 that
                // is first settled in frame 13 reads as held, but not as just gone down.
                k.downFrame = p.frame;
                s.anyDownFrame = p.frame;
            }
            k.held = true;
        } else {
            if (k.held) k.upFrame = p.frame;
            k.held = false;
        }
    }
    s.pending.erase(s.pending.begin(), s.pending.begin() + static_cast<long>(applied));
    return s;
}

void push(int key, bool down, uint64_t frame) {
    State& s = state();
    // An event may not overtake a queued one: after a tap in frame 10 (down 11, up 12), a press in
    // that same frame is moved from 11 to 12, behind the release.
    if (!s.pending.empty()) frame = std::max(frame, s.pending.back().frame);
    s.pending.push_back({key, down, frame});
}

struct NamedKey {
    const char* name;
    int code;
};

constexpr NamedKey kNames[] = {
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"return", KeyCode::Return},
    {"escape", KeyCode::Escape},
    {"space", KeyCode::Space},
    {"delete", KeyCode::Delete},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"right", KeyCode::RightArrow},
    {"left", KeyCode::LeftArrow},
    {"rightshift", KeyCode::RightShift},
    {"leftshift", KeyCode::LeftShift},
    {"rightcontrol", KeyCode::RightControl},
    {"leftcontrol", KeyCode::LeftControl},
    {"rightalt", KeyCode::RightAlt},
    {"leftalt", KeyCode::LeftAlt},
    {"mouse0", KeyCode::Mouse0},
    {"mouse1", KeyCode::Mouse1},
    {"mouse2", KeyCode::Mouse2},
};

}  // namespace

int KeyCode::fromName(std::string_view name) {
    if (name.size() == 1) {
        // The cctype functions need a value in the unsigned char range, which a negative char is
        // not.
        unsigned char c = static_cast<unsigned char>(name[0]);
        if (std::isalpha(c)) return std::tolower(c);
        if (std::isdigit(c)) return c;
        return None;
    }
    std::string lower;
    for (char ch : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    for (const NamedKey& k : kNames)
        if (lower == k.name) return k.code;
    if (lower.size() >= 2 && lower[0] == 'f') {
        int n = 0;
        for (size_t i = 1; i < lower.size(); ++i) {
            if (!std::isdigit(static_cast<unsigned char>(lower[i]))) return None;
            n = n * 10 + (lower[i] - '0');
        }
        // "f12" gives n = 12 and the code 282 + 12 - 1 = 293; "f0" and "f13" fall through to None.
        if (n >= 1 && n <= 12) return F1 + n - 1;
    }
    return None;
}

std::string KeyCode::name(int keyCode) {
    if ((keyCode >= 'a' && keyCode <= 'z') || (keyCode >= '0' && keyCode <= '9'))
        return std::string(1, static_cast<char>(keyCode));
    for (const NamedKey& k : kNames)
        if (k.code == keyCode) return k.name;
    if (keyCode >= F1 && keyCode < F1 + 12) {
        std::string name = "f";
        name += std::to_string(keyCode - F1 + 1);
        return name;
    }
    return {};
}

bool Input::getKeyDown(int keyCode) {
    State& s = settled();
    auto it = s.keys.find(keyCode);
    // A key state starts with downFrame 0, which must not count as a press in frame 0.
    return it != s.keys.end() && it->second.downFrame == s.lastFrame && s.lastFrame != 0;
}

bool Input::getKeyUp(int keyCode) {
    State& s = settled();
    auto it = s.keys.find(keyCode);
    return it != s.keys.end() && it->second.upFrame == s.lastFrame && s.lastFrame != 0;
}

bool Input::getKey(int keyCode) {
    State& s = settled();
    auto it = s.keys.find(keyCode);
    return it != s.keys.end() && it->second.held;
}

bool Input::anyKeyDown() {
    State& s = settled();
    return s.lastFrame != 0 && s.anyDownFrame == s.lastFrame;
}

void Input::keyDown(int keyCode) {
    // Settling first retimes events left from a higher frame count; otherwise push would lift the
    // new event to their frame.
    settled();
    push(keyCode, true, frameNow() + 1);
}

void Input::keyUp(int keyCode) {
    settled();
    push(keyCode, false, frameNow() + 1);
}

void Input::tap(int keyCode) {
    settled();
    uint64_t next = frameNow() + 1;
    push(keyCode, true, next);
    // The release comes one frame later, so getKey reads true during the frame of the press.
    push(keyCode, false, next + 1);
}

void Input::reset() {
    state() = State{};
}

}  // namespace engine
