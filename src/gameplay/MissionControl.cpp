/*
 * Reacts once to the player reaching the tow object during the tow mission, then fastens that
 * object to the water tube. The trigger places and reveals things first and starts the fastening
 * by its registered name, so the joint is made with both bodies already in position.
 */
#include "gameplay/MissionControl.h"

#include "gameplay/TowJoint.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/packages/minimap/Minimap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "services/MenuSupport.h"

namespace {
constexpr int kTowMission = 1;
}  // namespace

const engine::ClassOperations<MissionControl>& MissionControl::classOperations() {
    using Ops = engine::ClassOperations<MissionControl>;
    // The name must stay equal to the one onTriggerEnter passes to invoke.
    static const Ops ops{
        Ops::op("JoinWithWatertube", &MissionControl::JoinWithWatertube),
    };
    return ops;
}

MissionControl::MissionControl() {
    bindOperations(classOperations());
    registerObjectField("Next", [this] { return std::vector<engine::GameObject*>{Next.get()}; });
}

void MissionControl::onTriggerEnter(engine::Collider& other) {
    if (reached_ || !other.compareTag("Player") || keys::mission.get() != kTowMission ||
        gameObject()->name() != kTowName)
        return;
    // Set before anything else and not reset here, so a later entry does nothing, even when no
    // tube was found.
    reached_ = true;
    // Without a tube only the move and the reveal are skipped; the marker and Next still change.
    if (engine::Rigidbody* body = joint.get()) {
        transform().setPosition(body->transform().position());
        body->gameObject()->setActive(true);
    }
    engine::Minimap::hideMarker(gameObject());
    setShown(Next, true);
    invoke("JoinWithWatertube", 0);
}

void MissionControl::JoinWithWatertube() {
    engine::Rigidbody* anchor = joint.get();
    if (!anchor) {
        engine::Log::warning("MissionControl: no water tube to fasten \"" + gameObject()->name() + "\" to");
        return;
    }
    if (auto* body = gameObject()->getComponent<engine::Rigidbody>()) body->isKinematic = false;
    TowJoint* tow = gameObject()->getComponent<TowJoint>();
    // An existing joint is reused, so a repeated call reconnects it and adds no second one.
    if (!tow) tow = gameObject()->addComponent<TowJoint>();
    tow->connect(anchor);
}
