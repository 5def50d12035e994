#include "stations/StoneCut.h"

#include "gameplay/GameController.h"
#include "persistence/PrefKeys.h"
#include "platform/packages/minimap/Minimap.h"
#include "stations/NodeSupport.h"

const engine::ClassOperations<StoneCut>& StoneCut::classOperations() {
    using Ops = engine::ClassOperations<StoneCut>;
    static const Ops ops{
        Ops::op("increaseCounter", &StoneCut::increaseCounter),
        Ops::op("Wood", &StoneCut::Wood),
    };
    return ops;
}

StoneCut::StoneCut() {
    bindOperations(classOperations());
}

void StoneCut::increaseCounter() {
    nodes::spendStamina(nodes::kHitStamina);
    hitcount += 1;
    if (hitcount < kHits) return;
    nodes::give(43, 2, "StoneCut");
    GameController* gc = GameController::_instance.get();
    if (gc) nodes::show(gc->Stone_Animated);
    if (hitcount != kHits) return;

    GameController::pickaxecount += 1;
    keys::pickAxeCount.set(GameController::pickaxecount);
    GameController::MissionCountStone += 1;
    if (gc) {
        nodes::wearGauge(gc->PickAxe_Fill, nodes::kGaugeStep);
        gc->Weapons_Reset();
    }
    invoke("Wood", 0.7f);
    engine::GameObject::destroy(gameObject(), 0.8f);
}

void StoneCut::Wood() {
    nodes::checkStoneTask(*gameObject());
    if (gameObject()->name() == "Hint") engine::Minimap::hideMarker(gameObject());
}
