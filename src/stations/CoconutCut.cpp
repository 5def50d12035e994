#include "stations/CoconutCut.h"

#include "gameplay/GameController.h"
#include "stations/NodeSupport.h"

const engine::ClassOperations<CoconutCut>& CoconutCut::classOperations() {
    using Ops = engine::ClassOperations<CoconutCut>;
    static const Ops ops{
        Ops::op("increaseCounter", &CoconutCut::increaseCounter),
        Ops::op("Effect", &CoconutCut::Effect),
        Ops::op("Wood", &CoconutCut::Wood),
        Ops::op("Coconut", &CoconutCut::Coconut),
    };
    return ops;
}

CoconutCut::CoconutCut() {
    bindOperations(classOperations());
}

void CoconutCut::increaseCounter() {
    nodes::spendStamina(nodes::kHitStamina);
    hitcount += 1;
    if (hitcount > kHits) return;
    nodes::give(45, 2, "CoconutCut");
    nodes::give(37, 4, "CoconutCut");
    GameController* gc = GameController::_instance.get();
    if (gc) nodes::show(gc->Wood_Animated);
    if (hitcount < kHits) return;

    nodes::recordFelledByAxe(gc);
    if (gc) nodes::show(gc->Cocnut_Animated);
    invoke("Effect", 0.2f);
    if (gc) gc->Weapons_Reset();
}

void CoconutCut::Effect() {
    nodes::fall(*gameObject(), false, 6.0f);
    nodes::checkTreeTask(*gameObject());
}

void CoconutCut::Wood() {
    if (GameController* gc = GameController::_instance.get(); gc && gc->Wood_Animated)
        gc->Wood_Animated->setActive(false);
}

void CoconutCut::Coconut() {
    if (GameController* gc = GameController::_instance.get(); gc && gc->Cocnut_Animated)
        gc->Cocnut_Animated->setActive(false);
}
