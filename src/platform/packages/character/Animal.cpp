/*
 * Tracks an animal's damage and turns its death into a single kill notice and a delayed removal.
 */
#include "platform/packages/character/Animal.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponManager.h"

namespace engine {

CallbackList<Animal&, Weapon*>& Animal::killHandlers() {
    static CallbackList<Animal&, Weapon*> list;
    return list;
}

float Animal::health() const {
    return dead_ ? 0.0f : std::max(0.0f, maxHealth - damageTaken_);
}

std::string Animal::name() const {
    std::string text = gameObject()->name();
    const std::string clone = "(Clone)";
    // Looping strips repeated suffixes too, so a copy of a copy, "Wolf(Clone)(Clone)", is still
    // "Wolf".
    while (text.size() >= clone.size() && text.compare(text.size() - clone.size(), clone.size(), clone) == 0)
        text.erase(text.size() - clone.size());
    return text;
}

void Animal::damage(float amount, bool byPlayer, Weapon* weapon) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // amounts.
    if (dead_ || !(amount > 0)) return;
    damageTaken_ += amount;
    if (health() <= 0) die(byPlayer, weapon);
}

void Animal::die(bool killedByPlayer, Weapon* weapon) {
    if (dead_) return;
    // Set before the handlers run, so one that damages this animal again cannot cause a second
    // kill.
    dead_ = true;
    if (killedByPlayer) {
        if (!weapon)
            if (auto* manager = GameObject::findObjectOfType<WeaponManager>())
                weapon = manager->currentWeapon();
        killHandlers().invoke(*this, weapon);
    }
    GameObject::destroy(gameObject(), corpseSeconds);
}

}  // namespace engine
