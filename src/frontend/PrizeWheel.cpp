/*
 * Turns a six-sector disc to a chosen prize. turnTo fixes the end angle up front with stopAngle,
 * update moves angle_ along easedAngle, and stop lands it exactly on to_. Angles count clockwise
 * in degrees; only show flips the sign.
 */
#include "frontend/PrizeWheel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {

constexpr float kSector = 360.0f / PrizeWheel::kPrizes;

// A C++ remainder keeps the dividend's sign: -1 % 6 is -1, and adding 6 before the second
// remainder gives 5.
int wrap(int prize) {
    return ((prize % PrizeWheel::kPrizes) + PrizeWheel::kPrizes) % PrizeWheel::kPrizes;
}

}  // namespace

int prizeAtAngle(float clockwiseDegrees) {
    // Turning the disc clockwise brings the sectors before prize 0 (counter-clockwise of it) to
    // the pointer: 5, 4, 3, ...
    return wrap(-static_cast<int>(std::lround(clockwiseDegrees / kSector)));
}

// From 60 with prize 2 and 3 turns, least is 1140, sector 19; sectors 19 to 21 hold prizes 5, 4
// and 3, so sector 22 gives 1320.
float stopAngle(float from, int prize, int fullTurns) {
    const float least = from + 360.0f * static_cast<float>(std::max(0, fullTurns));
    // The small allowance stops a quotient rounded just above a whole number from skipping that
    // sector.
    long sector = static_cast<long>(std::ceil(least / kSector - 1e-4f));
    while (prizeAtAngle(static_cast<float>(sector) * kSector) != wrap(prize)) ++sector;
    return static_cast<float>(sector) * kSector;
}

float easedAngle(float from, float to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float left = 1 - t;
    return from + (to - from) * (1 - left * left);
}

void PrizeWheel::turnTo(int prize, float seconds, int fullTurns) {
    from_ = std::fmod(angle_, 360.0f);
    angle_ = from_;
    to_ = stopAngle(from_, prize, fullTurns);
    seconds_ = std::max(seconds, 0.0f);
    elapsed_ = 0;
    turning_ = true;
    // Ending a zero-length turn here keeps update from dividing by zero; turning_ must already be
    // true, or stop would return early.
    if (seconds_ == 0) stop();
    show();
}

void PrizeWheel::stop() {
    if (!turning_) return;
    angle_ = to_;
    turning_ = false;
    show();
}

int PrizeWheel::prizeUnderPointer() const {
    return prizeAtAngle(angle_);
}

void PrizeWheel::update() {
    if (!turning_) return;
    elapsed_ += engine::Time::deltaTime();
    if (elapsed_ >= seconds_) {
        stop();
        return;
    }
    angle_ = easedAngle(from_, to_, elapsed_ / seconds_);
    show();
}

void PrizeWheel::show() {
    // The interface's z rotation turns counter-clockwise.
    gameObject()->transform().setLocalEulerAngles({0, 0, -std::fmod(angle_, 360.0f)});
}
