#pragma once
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace engine {
class AnimalMotion;
class WeaponManager;
}  // namespace engine

// How an animal kind moves (its health and size come from the island layout).
struct AnimalKind {
    std::string name;
    float walkSpeed = 1.2f;
    float fleeSpeed = 5;
    float fleeDistance = 6;
    float fleeSeconds = 3;
    float restSeconds = 2.5f;
    float wanderRadius = 8;
};
ENGINE_JSON_FIELDS(AnimalKind, name, walkSpeed, fleeSpeed, fleeDistance, fleeSeconds, restSeconds,
                   wanderRadius)

// How a weapon the player holds strikes.
struct WeaponKind {
    std::string name;
    float damage = 25;
    float range = 2.5f;
    float cooldown = 0.5f;
};
ENGINE_JSON_FIELDS(WeaponKind, name, damage, range, cooldown)

// The numbers of the hunt, read from data/island/hunting.json.
struct Hunting {
    std::vector<AnimalKind> animals;
    std::vector<WeaponKind> weapons;
};
ENGINE_JSON_FIELDS(Hunting, animals, weapons)

// Returns the hunting numbers (read once); empty lists, logged, when the file is missing or damaged.
const Hunting& hunting();
// Sets `motion` up as its kind moves; a kind the file lacks keeps the defaults.
void applyAnimalKind(engine::AnimalMotion& motion, const std::string& kind);
// Sets the damage, range and cool-down of each weapon under `weapons` that the file names.
void applyWeaponKinds(engine::WeaponManager& weapons);
