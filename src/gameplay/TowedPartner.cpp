#include "gameplay/TowedPartner.h"

#include "persistence/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/packages/minimap/Minimap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "services/MenuSupport.h"

namespace {
constexpr int kTowMission = 1;
// The tow's hinge turns her about the upright and springs her back in line behind the tube.
constexpr engine::JointSpring kTowSpring{4, 1.5f, 0};
}  // namespace

const engine::ClassOperations<TowedPartner>& TowedPartner::classOperations() {
    using Ops = engine::ClassOperations<TowedPartner>;
    static const Ops ops{
        Ops::op("JoinWithWatertube", &TowedPartner::JoinWithWatertube),
    };
    return ops;
}

TowedPartner::TowedPartner() {
    bindOperations(classOperations());
    registerObjectField("Next", [this] { return std::vector<engine::GameObject*>{Next.get()}; });
}

void TowedPartner::onTriggerEnter(engine::Collider& other) {
    if (reached_ || !other.compareTag("Player") || keys::mission.get() != kTowMission ||
        gameObject()->name() != kTowName)
        return;
    reached_ = true;
    if (engine::Rigidbody* body = joint.get()) {
        transform().setPosition(body->transform().position());
        body->gameObject()->setActive(true);
    }
    engine::Minimap::hideMarker(gameObject());
    setShown(Next, true);
    invoke("JoinWithWatertube", 0);
}

void TowedPartner::JoinWithWatertube() {
    engine::Rigidbody* anchor = joint.get();
    if (!anchor) {
        engine::Log::warning("MissionControl: no water tube to fasten \"" + gameObject()->name() + "\" to");
        return;
    }
    // Fastened where the tube is now, which the player may have turned since she was reached.
    transform().setPosition(anchor->transform().position());
    if (auto* body = gameObject()->getComponent<engine::Rigidbody>()) body->isKinematic = false;
    auto* tow = gameObject()->getComponent<engine::HingeJoint>();
    if (!tow) tow = gameObject()->addComponent<engine::HingeJoint>();
    tow->connectedBody = anchor;
    // Her centre is held at the tube's, wherever the tube has gone by the next physics step.
    tow->anchor = engine::Vector3::zero();
    tow->autoConfigureConnectedAnchor = false;
    tow->connectedAnchor = engine::Vector3::zero();
    tow->axis = engine::Vector3::up();
    tow->useSpring = true;
    tow->spring = kTowSpring;
}
