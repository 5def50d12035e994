#pragma once
#include <string>

namespace engine {
class Vitals;
}

// The text-table id of the message that tells the player what killed them, read from the vitals
// at the moment of death: "death.hunger" while starving, "death.thirst" while parched,
// "death.hungerAndThirst" for both, and "death.wounds" when neither was at its worst.
std::string deathMessageId(const engine::Vitals& vitals);
