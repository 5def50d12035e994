/*
 * Switches weapons by turning their objects on and off, and turns a press of the fire button into
 * a hit. A switch has two halves: switchToSlot() hides every weapon, and takeOut() shows the
 * chosen one, at once or from a routine. In between, switching_ makes currentWeapon() return
 * nullptr and fire() do nothing. A swing casts from the aim and passes the collider found to
 * WeaponHit::deliver.
 */
#include "platform/packages/character/WeaponManager.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponHit.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace engine {

void WeaponManager::setSlot(int slot, Weapon* weapon) {
    if (slot < 0) {
        Log::error("weapon slot " + std::to_string(slot) + " does not exist");
        return;
    }
    // Filling slot 3 of an empty manager also creates slots 0 to 2, all empty.
    if (slot >= slotCount()) slots_.resize(static_cast<size_t>(slot) + 1);
    slots_[static_cast<size_t>(slot)] = weapon;
}

Weapon* WeaponManager::weaponInSlot(int slot) const {
    if (slot < 0 || slot >= slotCount()) return nullptr;
    return slots_[static_cast<size_t>(slot)].get();
}

std::vector<Weapon*> WeaponManager::weapons() const {
    return gameObject()->getComponentsInChildren<Weapon>(true);
}

Weapon* WeaponManager::findWeapon(std::string_view name) const {
    for (Weapon* w : weapons())
        if (w->name() == name) return w;
    return nullptr;
}

Weapon* WeaponManager::currentWeapon() const {
    if (switching_) return nullptr;
    Weapon* w = weaponInSlot(current_);
    // A weapon put into the current slot while its object is inactive does not count as in hand
    // until a switch takes it out.
    return w && w->gameObject()->activeSelf() ? w : nullptr;
}

bool WeaponManager::switchToSlot(int slot) {
    // Slot 0 passes even when no slots exist, so bare hands can always be chosen.
    if (slot < 0 || (slot >= slotCount() && slot != 0)) {
        Log::warning("no weapon slot " + std::to_string(slot));
        return false;
    }
    Weapon* next = weaponInSlot(slot);
    if (next && !next->haveWeapon) return false;
    // Left running, the earlier wait would clear switching_ too soon: going to slot 1 and then 2,
    // slot 1's wait would end first.
    if (pending_) stopRoutine(pending_);
    pending_ = {};
    for (Weapon* w : weapons()) w->gameObject()->setActive(false);
    current_ = slot;
    switching_ = true;
    onSwitch.invoke(*this, slot);
    if (switchSeconds > 0 && gameObject()->activeInHierarchy())
        pending_ = startRoutine(takeOutLater(slot));
    else
        takeOut(slot);
    return true;
}

Routine WeaponManager::takeOutLater(int slot) {
    co_await seconds(switchSeconds);
    takeOut(slot);
}

void WeaponManager::takeOut(int slot) {
    pending_ = {};
    switching_ = false;
    if (slot != current_) return;
    Weapon* w = weaponInSlot(slot);
    // Ownership is checked again, as it may have changed during the wait.
    if (w && w->haveWeapon) w->gameObject()->setActive(true);
}

Weapon* WeaponManager::lastSwingWeapon() const {
    return lastSwingWeapon_.get();
}

// The cooldown is that of the weapon now in hand, not of the one that swung last. During a switch
// the bare-hand value applies.
bool WeaponManager::coolingDown() const {
    const Weapon* weapon = currentWeapon();
    const float cooldown = weapon ? weapon->cooldown : kBareHandCooldown;
    // The frames' times add up to the cooldown only within rounding (a frame of 0.05 s is not
    // exact in binary): a swing a whole cooldown after the last one is let through at any rate.
    return Time::time() - lastSwing_ + kCooldownSlack < cooldown;
}

Collider* WeaponManager::fire() {
    if (switching_ || coolingDown()) return nullptr;
    // Taken before the cast, so a miss costs the same cooldown as a hit.
    lastSwing_ = Time::time();
    Weapon* weapon = currentWeapon();
    ++swings_;
    lastSwingWeapon_ = weapon;
    const Transform& from = aim ? aim->transform() : transform();
    float range = weapon ? weapon->range : kBareHandRange;
    const Transform* player = transform().root();
    // A third-person camera aims from behind the player: the reach still counts from the eyes.
    if (const auto* rig = aim ? aim->getComponent<CameraRig>() : nullptr; rig && rig->isThirdPerson() && player)
        range += (from.position() - (player->position() + Vector3::up() * rig->eyeHeight)).magnitude();
    // With the camera 3 units from the eyes, a reach of 2.5 becomes a ray of 5.5.
    std::optional<RaycastHit> hit =
        Physics::raycast(from.position(), from.forward(), range, TriggerQuery::Ignore, player);
    // The wider sphere is tried only after the ray finds nothing, so a direct aim wins over
    // something nearer to one side.
    if (!hit)
        hit = Physics::sphereCast(from.position(), kAimRadius, from.forward(), range, TriggerQuery::Ignore,
                                  player);
    if (!hit) return nullptr;
    WeaponHit::deliver(weapon, *hit->collider, hit->point);
    return hit->collider;
}

void WeaponManager::start() {
    // A switch begun before start keeps everything hidden until takeOut().
    Weapon* inHand = switching_ ? nullptr : weaponInSlot(current_);
    for (Weapon* w : weapons()) w->gameObject()->setActive(w == inHand && w->haveWeapon);
}

void WeaponManager::update() {
    if (fireButton && fireButton->wentDown()) fire();
}

}  // namespace engine
