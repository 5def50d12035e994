#include "stations/ResourceHitDelivery.h"

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/packages/character/WeaponHit.h"
#include "platform/physics/Collider.h"
#include "stations/CoconutCut.h"
#include "stations/StoneCut.h"
#include "stations/TreeCut.h"

namespace {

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

bool ResourceHitDelivery::deliver(const engine::WeaponHit& hit) {
    engine::Collider* collider = hit.target.get();
    if (!collider || !collider->gameObject()) return false;
    engine::GameObject& object = *collider->gameObject();
    const std::string_view weapon = hit.weaponName;
    if (object.compareTag("Wood") && weapon == "Axe") return hitNode<TreeCut>(object);
    if (object.compareTag("Stone") && weapon == "PickAxe") return hitNode<StoneCut>(object);
    if (object.compareTag("Coconut") && weapon == "Axe") return hitNode<CoconutCut>(object);
    return false;
}
