/*
 * Collects ground items that touch the player's trigger, either on contact or from a list that the
 * pick-up button works off. Enter and exit events maintain `targets` in manual mode, and
 * PickItemsFromGround() takes entries from its front. An entry can outlive its item, so code that
 * follows one has to test it first. The mode is read again at each event, so a changed preference
 * applies from the next one.
 */
#include "stations/TargetsInRange.h"

#include <algorithm>

#include "gameplay/GroundPickUp.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "stations/PickUpItem.h"

namespace {

bool automaticMode() {
    return keys::pickItemMode.get() == keys::kAutoPickUp;
}

// Shows or hides the pick-up button of `trigger`'s scene.
void showPickupButton(const engine::GameObject& trigger, bool shown) {
    if (GroundPickUp* ground = engine::partOf<GroundPickUp>(trigger)) ground->showPickUpButton(shown);
}

// True when `obj` leaves the world this frame (destroyed or switched off) instead of moving away.
bool takenAway(const engine::GameObject* obj) {
    // The mark may sit on a parent while the collider belongs to a child, so the whole chain is
    // searched. `obj` itself must not be null, as the last line dereferences it.
    for (const engine::GameObject* g = obj; g; g = g->parentObject())
        if (g->isDestroying()) return true;
    return !obj->activeInHierarchy();
}

}  // namespace

const engine::ClassOperations<TargetsInRange>& TargetsInRange::classOperations() {
    using Ops = engine::ClassOperations<TargetsInRange>;
    static const Ops ops{
        Ops::op("PickItemsFromGround", &TargetsInRange::PickItemsFromGround),
    };
    return ops;
}

TargetsInRange::TargetsInRange() {
    bindOperations(classOperations());
}

PickUpItem* TargetsInRange::groundItemOf(engine::GameObject* obj) {
    for (engine::GameObject* g = obj; g; g = g->parentObject())
        if (auto* ground = g->getComponent<PickUpItem>()) return ground;
    return nullptr;
}

void TargetsInRange::onTriggerEnter(engine::Collider& other) {
    PickUpItem* ground = groundItemOf(other.gameObject());
    if (!ground) return;
    if (automaticMode()) {
        if (GroundPickUp* pickUp = engine::partOf<GroundPickUp>(*gameObject())) pickUp->expectGroundItems();
        ground->Test_Pickup();
        return;
    }
    showPickupButton(*gameObject(), true);
    AddTarget(other.gameObject());
}

void TargetsInRange::onTriggerExit(engine::Collider& other) {
    const bool manual = !automaticMode();
    // Unlisting comes before the search below, so the entry just removed cannot hold the button
    // up. An item listed twice loses one entry here and still counts through the other.
    if (manual) RemoveTarget(other.gameObject());
    // Whatever left (walked out of reach, picked up, gone by its countdown, or no ground item at
    // all), the button stays while a listed ground item is still in reach.
    const bool anyInReach = std::any_of(targets.begin(), targets.end(), [](const engine::Ref<PickUpItem>& t) {
        return t && !takenAway(t->gameObject());
    });
    // In automatic mode this hides the button even if entries from an earlier manual spell are
    // still listed.
    showPickupButton(*gameObject(), manual && anyInReach);
}

void TargetsInRange::AddTarget(engine::GameObject* obj) {
    if (PickUpItem* ground = groundItemOf(obj)) targets.emplace_back(ground);
}

void TargetsInRange::RemoveTarget(engine::GameObject* obj) {
    PickUpItem* ground = groundItemOf(obj);
    if (!ground) return;
    // Stops at the first match, so a list of A, B, A becomes B, A when A leaves once, which
    // balances two entries with two exits.
    const auto listed =
        std::find_if(targets.begin(), targets.end(),
                     [ground](const engine::Ref<PickUpItem>& t) { return t.get() == ground; });
    if (listed != targets.end()) targets.erase(listed);
}

void TargetsInRange::PickItemsFromGround() {
    if (targets.empty()) return;
    // The entry is copied and erased before the pick-up, because a trigger exit caused by
    // Test_Pickup() would change `targets` and invalidate a reference into it.
    const engine::Ref<PickUpItem> first = targets.front();
    targets.erase(targets.begin());
    if (PickUpItem* ground = first.get()) ground->Test_Pickup();
    showPickupButton(*gameObject(), !targets.empty());
}
