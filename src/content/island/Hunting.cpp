/*
 * Loads the hunt's tuning numbers on first use and copies them onto animals and weapons by exact
 * name. A name without an entry leaves its target's values as they were.
 */
#include "content/island/Hunting.h"

#include "platform/core/Log.h"
#include "platform/data/JsonResource.h"
#include "platform/packages/character/AnimalMotion.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponManager.h"

const Hunting& hunting() {
    static const Hunting numbers = [] {
        Hunting read;
        const auto text = engine::readDataFile("island/hunting.json");
        std::string error;
        if (text && !engine::json::read(*text, read, &error)) {
            engine::Log::error("hunting numbers are damaged (" + error +
                               "); animals and weapons keep their defaults");
            // A failed read may have filled part of the struct, so it is emptied to avoid mixing
            // file values with defaults.
            read = {};
        }
        return read;
    }();
    return numbers;
}

void applyAnimalKind(engine::AnimalMotion& motion, const std::string& kind) {
    // The first entry of a name wins here, whereas a repeated weapon entry overwrites the earlier
    // one.
    for (const AnimalKind& k : hunting().animals) {
        if (k.name != kind) continue;
        motion.walkSpeed = k.walkSpeed;
        motion.fleeSpeed = k.fleeSpeed;
        motion.fleeDistance = k.fleeDistance;
        motion.fleeSeconds = k.fleeSeconds;
        motion.restSeconds = k.restSeconds;
        motion.wanderRadius = k.wanderRadius;
        return;
    }
}

void applyWeaponKinds(engine::WeaponManager& weapons) {
    for (const WeaponKind& k : hunting().weapons)
        if (engine::Weapon* w = weapons.findWeapon(k.name)) {
            w->damage = k.damage;
            w->range = k.range;
            w->cooldown = k.cooldown;
        }
}
