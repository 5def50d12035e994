/*
 * Moves the player's vitals between the character and the current slot's preferences, through
 * callbacks that bindVitalsHooks adds.
 */
#include "persistence/VitalsHooks.h"

#include <algorithm>

#include "persistence/PrefKeys.h"

using engine::Vital;
using engine::Vitals;

void restoreVitals(Vitals& vitals) {
    // The test uses the default 0, so an absent key fails it; the kMax default in the second read
    // therefore never applies.
    if (keys::health.get() > 0) vitals.setHealth(keys::health.get(Vitals::kMax));
    // Fullness turns back into a level: a stored 70 sets hunger level 30.
    if (const float hunger = keys::hunger.get(); hunger > 0) vitals.setHungerLevel(Vitals::kMax - hunger);
    if (const float thirst = keys::thirst.get(); thirst > 0) vitals.setThirstLevel(Vitals::kMax - thirst);
}

void storeVitalReadout(const Vitals& vitals, Vital which) {
    // Health at 0 counts as dead even if isDead() is not yet true, so a fatal hit stores 100, not
    // 0.
    const bool dead = vitals.isDead() || vitals.health() <= 0;
    switch (which) {
        case Vital::Health:
            keys::health.set(dead ? Vitals::kMax : std::min(vitals.health(), Vitals::kMax));
            break;
        case Vital::Hunger:
            keys::hunger.set(dead ? Vitals::kMax : Vitals::kMax - vitals.hungerLevel());
            break;
        case Vital::Thirst:
            keys::thirst.set(dead ? Vitals::kMax : Vitals::kMax - vitals.thirstLevel());
            break;
        case Vital::Stamina:
            break;
    }
}

void storeFullVitals() {
    keys::health.set(Vitals::kMax);
    keys::hunger.set(Vitals::kMax);
    keys::thirst.set(Vitals::kMax);
}

void bindVitalsHooks(Vitals& vitals, std::function<void()> reloadMission) {
    vitals.onStarted.add([](Vitals& v) { restoreVitals(v); });
    vitals.onReadoutChanged.add([](Vitals& v, Vital which) { storeVitalReadout(v, which); });
    vitals.onDeath.add([reload = std::move(reloadMission)](Vitals&) {
        // Stored before the reload, so a mission that restores from the slot finds full values. An
        // empty reloadMission is skipped.
        storeFullVitals();
        if (reload) reload();
    });
}
