#pragma once
#include <functional>
#include <string>

#include "platform/core/CallbackList.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class Collider;
class Weapon;

// One hit of the weapon in hand (or of bare hands) on a collider.
struct WeaponHit {
    Ref<Weapon> weapon;      // none for bare hands
    std::string weaponName;  // the weapon's object name, "" for bare hands
    Ref<Collider> target;
    Vector3 point{};

    // Delivers one hit on `target`: an Animal on the target's object or above it takes the
    // weapon's damage (bare hands: kBareHandDamage), then every hit handler runs with the hit.
    // A target on an inactive object is ignored.
    static void deliver(Weapon* weapon, Collider& target, Vector3 point);

    // The process-wide hit handlers (the game's reactions to tool hits by tag and weapon name).
    static CallbackList<const WeaponHit&>& handlers();

    static constexpr float kBareHandDamage = 5;
};

}  // namespace engine
