#include "stations/TreeCut.h"

#include "gameplay/GameController.h"
#include "stations/NodeSupport.h"

const engine::ClassOperations<TreeCut>& TreeCut::classOperations() {
    using Ops = engine::ClassOperations<TreeCut>;
    static const Ops ops{
        Ops::op("increaseCounter", &TreeCut::increaseCounter),
        Ops::op("Effect", &TreeCut::Effect),
    };
    return ops;
}

TreeCut::TreeCut() {
    bindOperations(classOperations());
}

void TreeCut::increaseCounter() {
    if (!nodes::playerHasStamina()) return;
    nodes::spendStamina(nodes::kHitStamina);
    hitcount += 1;
    if (hitcount > kHits) {
        invoke("Effect", 0.2f);
        return;
    }
    nodes::give(45, 2, "TreeCut");
    GameController* gc = GameController::_instance.get();
    if (gc) nodes::show(gc->Wood_Animated);
    if (hitcount < kHits) return;

    nodes::recordFelledByAxe(gc);
    if (gc) gc->Weapons_Reset();
    invoke("Effect", 0.2f);
}

void TreeCut::Effect() {
    nodes::fall(*gameObject(), true, 6.0f);
    nodes::checkTreeTask(*gameObject());
}
