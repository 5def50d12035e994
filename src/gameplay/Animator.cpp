/*
 * Keeps the current state with its start time and works out on demand which state should be
 * playing by now. The readers of the state, its time and its progress call handOver() first, which
 * steps through the timed states that have ended. enter() is the common way into a state, and it
 * is const with mutable fields because reading can move the state on.
 */
#include "gameplay/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

void Animator::addTimedState(const std::string& state, float seconds, const std::string& next) {
    // Written as a negation so that NaN is refused too. A length of 0 would let handOver() loop
    // forever on states that follow each other.
    if (!(seconds > 0)) {
        engine::Log::error("animation state \"" + state + "\" needs a length above 0; it stays endless");
        return;
    }
    for (Timed& t : timedStates_)
        if (t.state == state) {
            t.seconds = seconds;
            t.next = next;
            return;
        }
    timedStates_.push_back({state, seconds, next});
}

float Animator::stateLength(std::string_view state) const {
    const Timed* t = timed(state);
    return t ? t->seconds : 0.0f;
}

// The pointer leads into timedStates_, so adding another timed state can invalidate it.
const Animator::Timed* Animator::timed(std::string_view state) const {
    for (const Timed& t : timedStates_)
        if (t.state == state) return &t;
    return nullptr;
}

void Animator::enter(const std::string& state) const {
    currentState_ = state;
    startedAt_ = engine::Time::time();
    ++plays_;
}

void Animator::play(const std::string& state) {
    enter(state);
}

void Animator::setBaseState(const std::string& state) {
    // Lets a caller set the same base repeatedly without restarting its cycle.
    if (state == base_) return;
    base_ = state;
    if (!isPlayingTimed()) enter(base_);
}

// Moves past every timed state whose time is over, each follower starting where the last ended
// (every timed state lasts more than 0, so this ends even for states that follow each other in a
// loop).
void Animator::handOver() const {
    const double now = engine::Time::time();
    while (const Timed* t = timed(currentState_)) {
        if (now - startedAt_ < t->seconds) return;
        const double endedAt = startedAt_ + t->seconds;
        enter(t->next.empty() ? base_ : t->next);
        // enter() stamps the present time, so the true end is put back to keep late reads from
        // stretching the sequence. With a 0.5 s state started at 10.0 and a 0.25 s follower, a
        // read at 10.9 finds the base state running since 10.75.
        startedAt_ = endedAt;
    }
}

// The reference is to the live member, so copy it to compare with a later state.
const std::string& Animator::currentState() const {
    handOver();
    return currentState_;
}

float Animator::stateTime() const {
    handOver();
    return static_cast<float>(engine::Time::time() - startedAt_);
}

float Animator::progress() const {
    handOver();
    const Timed* t = timed(currentState_);
    if (!t) return 0.0f;
    // For example, 0.3 s into a 1.2 s state gives 0.25.
    const float p = static_cast<float>(engine::Time::time() - startedAt_) / t->seconds;
    return p < 0 ? 0.0f : (p > 1 ? 1.0f : p);
}

bool Animator::isPlayingTimed() const {
    handOver();
    return timed(currentState_) != nullptr;
}
