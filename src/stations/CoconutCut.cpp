/*
 * Counts axe hits on a palm and pays out the yield until the third hit schedules the fall. The
 * constructor binds the operation names, which the delayed call to "Effect" relies on. The felling
 * is booked at the third hit, before Effect runs and compares that count with the mission's goal.
 */
#include "stations/CoconutCut.h"

#include "gameplay/Gathering.h"
#include "platform/core/Scene.h"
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
    nodes::spendStamina(*gameObject(), nodes::kHitStamina);
    hitcount += 1;
    // Extra hits during the fall stop here, after their stamina is spent.
    if (hitcount > kHits) return;
    Gathering* gathering = gatheringOf(*gameObject(), "CoconutCut");
    if (gathering) {
        gathering->grant(45, 2);
        gathering->grant(37, 4);
        gathering->showFind(Gathering::Find::Wood, true);
    }
    // Only hit number 3 gets past both checks, so one palm is booked once.
    if (hitcount < kHits) return;

    nodes::recordFelledByAxe(gathering);
    if (gathering) gathering->showFind(Gathering::Find::Coconut, true);
    invoke("Effect", 0.2f);
    if (gathering) gathering->restWeapons();
}

void CoconutCut::Effect() {
    // Removal is delayed, so the object still exists for the task check below.
    nodes::fall(*gameObject(), false, 6.0f);
    nodes::checkTreeTask(*gameObject());
}

void CoconutCut::Wood() {
    if (engine::Scene* scene = gameObject()->scene())
        if (Gathering* gathering = scene->part<Gathering>())
            gathering->showFind(Gathering::Find::Wood, false);
}

void CoconutCut::Coconut() {
    if (engine::Scene* scene = gameObject()->scene())
        if (Gathering* gathering = scene->part<Gathering>())
            gathering->showFind(Gathering::Find::Coconut, false);
}
