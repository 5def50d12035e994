#pragma once
#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"

namespace engine {

enum class Vital { Health, Hunger, Thirst, Stamina };

// The player character's vitals: health 0..100, hunger and thirst levels 0 (sated) .. 100
// (starving), and stamina 0..100. Hunger and thirst rise with game time; while either is at 100
// the player loses health. Health 0 is death: it happens once, and after it nothing changes.
class Vitals : public Behaviour {
public:
    static constexpr TypeName<Vitals> kTypeName{"Vitals"};

    static constexpr float kMax = 100;

    // Rates per second of game time.
    float hungerPerSecond = kMax / (20 * 60);         // from sated to starving in 20 minutes
    float thirstPerSecond = kMax / (15 * 60);         // parched in 15 minutes
    float starvingDamagePerSecond = kMax / (5 * 60);  // and dead five minutes later
    float staminaPerSecond = 10;                      // regained after a rest of staminaRestSeconds
    float staminaRestSeconds = 1;

    float health() const { return health_; }
    float hungerLevel() const { return hunger_; }
    float thirstLevel() const { return thirst_; }
    float stamina() const { return stamina_; }
    // Stamina as a fraction of its maximum, for the stamina bar.
    float staminaFraction() const { return stamina_ / kMax; }
    bool isDead() const { return dead_; }

    // Raises the hunger level by `amount` (a negative amount lowers it), kept within 0..100;
    // nothing changes once the player is dead.
    void raiseHunger(float amount);
    void lowerHunger(float amount) { raiseHunger(-amount); }
    // As raiseHunger, for the thirst level.
    void raiseThirst(float amount);
    void lowerThirst(float amount) { raiseThirst(-amount); }
    // Adds `amount` of health, up to 100; a negative amount or a dead player changes nothing.
    void heal(float amount);
    // Takes `amount` of health; reaching 0 kills the player. A negative amount changes nothing.
    void damage(float amount);

    // Set a value outright, kept within 0..100 (restoring saved vitals); nothing once dead.
    // A health of 0 or less kills the player.
    void setHealth(float value);
    void setHungerLevel(float value);
    void setThirstLevel(float value);
    void setStamina(float value);

    // True while the stamina is above `amount`.
    bool hasStamina(float amount = 0) const { return stamina_ > amount; }
    // Takes `amount` of stamina while there is any left (never below 0); regeneration pauses for
    // staminaRestSeconds.
    void reduceStamina(float amount);

    // The whole number a read-out shows for `which`: health, fullness (100 minus the hunger or
    // thirst level) or stamina, each rounded to the nearest integer.
    int readout(Vital which) const;

    // Run when the character starts, before its first frame (restoring saved vitals).
    CallbackList<Vitals&> onStarted;
    // Run once, when health reaches 0.
    CallbackList<Vitals&> onDeath;
    // Run when damage() takes health, with the amount asked for (before the death it may cause).
    CallbackList<Vitals&, float> onDamaged;
    // Run in the frame after a read-out's number changes (and in the first frame, for all four),
    // or at once by publishReadouts().
    CallbackList<Vitals&, Vital> onReadoutChanged;

    // Runs onReadoutChanged now for each read-out whose number changed since it last ran (a meal's
    // effect stored with the meal, not a frame later).
    void publishReadouts();

    void start() override;
    void update() override;

private:
    void die();

    float health_ = kMax;
    float hunger_ = 0;
    float thirst_ = 0;
    float stamina_ = kMax;
    bool dead_ = false;
    double restUntil_ = 0;
    int shown_[4] = {-1, -1, -1, -1};
};

}  // namespace engine
