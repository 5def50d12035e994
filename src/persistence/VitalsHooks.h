#pragma once
#include <functional>

#include "platform/packages/character/Vitals.h"

// The player's vitals in the current slot: "Health" as health, "Hunger" and "Thirst" as fullness
// (100 minus the character's level). A stored 0 or an absent key means nothing was stored.

// Sets the character's health, hunger and thirst from the slot; a value that was not stored leaves
// the character's own starting value.
void restoreVitals(engine::Vitals& vitals);

// Stores the value behind the read-out `which`: health at most 100, fullness for hunger and thirst;
// a dead player stores 100 for each, so the mission restarts with full vitals. Stamina stores nothing.
void storeVitalReadout(const engine::Vitals& vitals, engine::Vital which);

// Stores full health, hunger and thirst in the slot.
void storeFullVitals();

// Hooks the three into `vitals`: restore when the character starts, store on every read-out change,
// and on death store full vitals and run `reloadMission` (the game scene's reload of the current
// mission). The hooks live as long as `vitals`.
void bindVitalsHooks(engine::Vitals& vitals, std::function<void()> reloadMission);
