/*
 * Applies a hit in two stages, damage to an animal first and the shared handlers second, so a
 * handler sees the animal after the blow.
 */
#include "platform/packages/character/WeaponHit.h"

#include "platform/core/GameObject.h"
#include "platform/packages/character/Animal.h"
#include "platform/packages/character/Weapon.h"
#include "platform/physics/Collider.h"

namespace engine {

CallbackList<const WeaponHit&>& WeaponHit::handlers() {
    // Built on first use, so handlers can be added during static initialisation in whatever order
    // that runs.
    static CallbackList<const WeaponHit&> list;
    return list;
}

void WeaponHit::deliver(Weapon* weapon, Collider& target, Vector3 point) {
    if (!target.gameObject() || !target.gameObject()->activeInHierarchy()) return;
    WeaponHit hit{Ref<Weapon>(weapon), weapon ? weapon->name() : std::string(), Ref<Collider>(&target),
                  point};
    if (Animal* animal = target.gameObject()->getComponentInParent<Animal>())
        animal->damage(weapon ? weapon->damage : kBareHandDamage, true, weapon);
    handlers().invoke(hit);
}

}  // namespace engine
