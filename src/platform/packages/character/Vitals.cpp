/*
 * Holds the four vitals within 0 to kMax, changes them by calls and by game time, and tells
 * listeners. Starvation in update() goes through damage(), so it raises the same callbacks and can
 * end in die(). Read-outs are compared last, once the frame's changes are in.
 */
#include "platform/packages/character/Vitals.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"

namespace engine {
namespace {

// NaN is tested first because std::clamp would pass it through.
float clampVital(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, Vitals::kMax);
}

}  // namespace

void Vitals::raiseHunger(float amount) {
    if (!dead_) hunger_ = clampVital(hunger_ + amount);
}

void Vitals::raiseThirst(float amount) {
    if (!dead_) thirst_ = clampVital(thirst_ + amount);
}

void Vitals::heal(float amount) {
    if (!dead_ && amount > 0) health_ = clampVital(health_ + amount);
}

void Vitals::damage(float amount) {
    // The negated comparison also turns away NaN, which `amount <= 0` would let in.
    if (dead_ || !(amount > 0)) return;
    health_ = clampVital(health_ - amount);
    onDamaged.invoke(*this, amount);
    // Health is read again after the callback, so a handler that heals above 0 prevents the death.
    if (health_ <= 0) die();
}

void Vitals::setHealth(float value) {
    if (dead_) return;
    health_ = clampVital(value);
    if (health_ <= 0) die();
}

void Vitals::setHungerLevel(float value) {
    if (!dead_) hunger_ = clampVital(value);
}

void Vitals::setThirstLevel(float value) {
    if (!dead_) thirst_ = clampVital(value);
}

void Vitals::setStamina(float value) {
    if (!dead_) stamina_ = clampVital(value);
}

void Vitals::reduceStamina(float amount) {
    if (dead_ || stamina_ <= 0) return;
    stamina_ = clampVital(stamina_ - amount);
    restUntil_ = Time::time() + staminaRestSeconds;
}

int Vitals::readout(Vital which) const {
    switch (which) {
        case Vital::Health:
            return static_cast<int>(std::lround(health_));
        case Vital::Hunger:
            return static_cast<int>(std::lround(kMax - hunger_));
        case Vital::Thirst:
            return static_cast<int>(std::lround(kMax - thirst_));
        case Vital::Stamina:
            return static_cast<int>(std::lround(stamina_));
    }
    return 0;
}

void Vitals::start() {
    onStarted.invoke(*this);
}

void Vitals::update() {
    float dt = Time::deltaTime();
    if (!dead_ && dt > 0) {
        hunger_ = clampVital(hunger_ + hungerPerSecond * dt);
        thirst_ = clampVital(thirst_ + thirstPerSecond * dt);
        if (Time::time() >= restUntil_) stamina_ = clampVital(stamina_ + staminaPerSecond * dt);
        // Hunger and thirst both at the top still cost one helping of damage, not two.
        if (hunger_ >= kMax || thirst_ >= kMax) damage(starvingDamagePerSecond * dt);
    }
    publishReadouts();
}

void Vitals::publishReadouts() {
    for (Vital v : {Vital::Health, Vital::Hunger, Vital::Thirst, Vital::Stamina}) {
        int now = readout(v);
        int& shown = shown_[static_cast<int>(v)];
        if (now == shown) continue;
        // Stored before the callback, so a handler that calls publishReadouts() does not report
        // this change again.
        shown = now;
        onReadoutChanged.invoke(*this, v);
    }
}

void Vitals::die() {
    if (dead_) return;
    // Set before the callback, so handlers already find the vitals frozen.
    dead_ = true;
    health_ = 0;
    onDeath.invoke(*this);
}

}  // namespace engine
