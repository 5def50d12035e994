#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"

// Plays an object's animation states by name and holds its named bool and float parameters. A
// state is either endless (walking, standing, a bar at rest) or timed: a timed state, declared
// with addTimedState, plays for its length of game time and then hands over to the state it names
// or, when it names none, to the base state (what the object does when nothing else plays: the
// walk cycle follows the player's speed through it). Nothing runs per frame: the hand-over
// happens when the state is next read.
class Animator : public engine::Component {
public:
    static constexpr engine::TypeName<Animator> kTypeName{"Animator"};

    // Declares `state` as timed: it lasts `seconds` of game time, then `next` plays ("" for the
    // base state). Declaring it again replaces the length and the follower.
    void addTimedState(const std::string& state, float seconds, const std::string& next = "");
    // The length of a timed state, 0 for an endless one.
    float stateLength(std::string_view state) const;

    // Starts the state `state` from its beginning; leaves the parameters alone.
    void play(const std::string& state);
    // Makes `state` the base state; it starts at once unless a timed state is playing (then it
    // follows when that ends). Setting the base state it already has changes nothing.
    void setBaseState(const std::string& state);
    const std::string& baseState() const { return base_; }

    // Returns the state playing now, "" before the first play.
    const std::string& currentState() const;
    // Game time since the current state started, in seconds.
    float stateTime() const;
    // How far the current timed state has got, 0 to 1; 0 for an endless state.
    float progress() const;
    // True while a timed state plays.
    bool isPlayingTimed() const;
    // Returns how many states have started (plays, hand-overs and base changes), so a reader can
    // tell that something new began.
    int playCount() const { return plays_; }

    // Sets a bool parameter; leaves the state alone.
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    // Returns a bool parameter, false when it was never set.
    bool getBool(const std::string& name) const {
        const auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }
    // Sets a float parameter; leaves the state alone.
    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    // Returns a float parameter, 0 when it was never set.
    float getFloat(const std::string& name) const {
        const auto it = floats_.find(name);
        return it != floats_.end() ? it->second : 0.0f;
    }

private:
    struct Timed {
        std::string state;
        float seconds;
        std::string next;
    };
    const Timed* timed(std::string_view state) const;
    void enter(const std::string& state) const;
    void handOver() const;

    // The state and its start move on when a timed state ends, which a read may notice.
    mutable std::string currentState_;
    mutable double startedAt_ = 0;
    mutable int plays_ = 0;
    std::string base_;
    std::vector<Timed> timedStates_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
};
