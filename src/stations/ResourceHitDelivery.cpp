/*
 * Routes weapon hits to the resource nodes they can harvest. install() registers one handler that
 * passes each hit to deliver(), which pairs the hit object's tag with the weapon's name and calls
 * increaseCounter() on the matching node. The handler id is the only state kept.
 */
#include "stations/ResourceHitDelivery.h"

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/data/PreferenceStore.h"
#include "platform/packages/character/WeaponHit.h"
#include "platform/physics/Collider.h"
#include "stations/CoconutCut.h"
#include "stations/StoneCut.h"
#include "stations/TreeCut.h"

namespace {

// Id under which the delivery is registered; 0 means not installed, so the guards below need add()
// to hand out nonzero ids.
int g_handlerId = 0;

template <class Node>
bool hitNode(engine::GameObject& object) {
    Node* node = object.getComponent<Node>();
    if (!node) return false;
    node->increaseCounter();
    return true;
}

}  // namespace

void ResourceHitDelivery::install() {
    if (g_handlerId != 0) return;
    g_handlerId = engine::WeaponHit::handlers().add([](const engine::WeaponHit& hit) { deliver(hit); });
}

void ResourceHitDelivery::uninstall() {
    if (g_handlerId == 0) return;
    engine::WeaponHit::handlers().remove(g_handlerId);
    g_handlerId = 0;
}

bool ResourceHitDelivery::installed() {
    return g_handlerId != 0;
}

std::string_view ResourceHitDelivery::weaponFor(const engine::GameObject& object) {
    if (object.compareTag("Wood") || object.compareTag("Coconut")) return "Axe";
    if (object.compareTag("Stone")) return "PickAxe";
    return {};
}

bool ResourceHitDelivery::deliver(const engine::WeaponHit& hit) {
    engine::Collider* collider = hit.target.get();
    if (!collider || !collider->gameObject()) return false;
    engine::GameObject& object = *collider->gameObject();
    const std::string_view needed = weaponFor(object);
    // The empty name is tested first, or a weapon with an empty name would match an object that
    // has no resource tag.
    if (needed.empty() || hit.weaponName != needed) return false;
    // What the hit yields and the tool's wear are one save.
    engine::PrefsTransaction save;
    // A tagged object that lacks the node component makes hitNode() return false, so the hit
    // counts as not taken.
    if (object.compareTag("Wood")) return hitNode<TreeCut>(object);
    if (object.compareTag("Stone")) return hitNode<StoneCut>(object);
    return hitNode<CoconutCut>(object);
}
