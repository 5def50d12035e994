#pragma once
#include <map>
#include <string>

#include "platform/core/Component.h"

// Plays an object's animation states by name (the states themselves are the scene's art) and
// holds its named bool parameters.
class Animator : public engine::Component {
public:
    // Starts the state `state` from its beginning; leaves the parameters alone.
    void play(const std::string& state) {
        currentState_ = state;
        ++plays_;
    }
    // Returns the state started last, "" before the first play.
    const std::string& currentState() const { return currentState_; }
    // Returns how many times play ran.
    int playCount() const { return plays_; }

    // Sets a bool parameter; leaves the state alone.
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    // Returns a bool parameter, false when it was never set.
    bool getBool(const std::string& name) const {
        const auto it = bools_.find(name);
        return it != bools_.end() && it->second;
    }

private:
    std::string currentState_;
    int plays_ = 0;
    std::map<std::string, bool> bools_;
};
