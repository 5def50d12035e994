#include "gameplay/DeathCause.h"

#include "platform/packages/character/Vitals.h"

std::string deathMessageId(const engine::Vitals& vitals) {
    // Hunger and thirst take health only once they reach the top of their scale.
    const bool starving = vitals.hungerLevel() >= engine::Vitals::kMax;
    const bool parched = vitals.thirstLevel() >= engine::Vitals::kMax;
    if (starving && parched) return "death.hungerAndThirst";
    if (starving) return "death.hunger";
    if (parched) return "death.thirst";
    return "death.wounds";
}
