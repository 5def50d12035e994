/*
 * Counts axe hits on a tree, pays wood for the first five, and starts the fall as a delayed step
 * on the fifth.
 */
#include "stations/TreeCut.h"

#include "gameplay/Gathering.h"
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
    // Leaves before the counter moves, so a hit without stamina brings the tree no closer to
    // falling.
    if (!nodes::playerHasStamina(*gameObject())) return;
    nodes::spendStamina(*gameObject(), nodes::kHitStamina);
    hitcount += 1;
    // From the sixth hit on only the fall is repeated; going further would grant more wood.
    if (hitcount > kHits) {
        invoke("Effect", 0.2f);
        return;
    }
    Gathering* gathering = gatheringOf(*gameObject(), "TreeCut");
    if (gathering) {
        gathering->grant(45, 2);
        gathering->showFind(Gathering::Find::Wood, true);
    }
    if (hitcount < kHits) return;

    // Reached on exactly the fifth hit, so each tree is recorded once, even without a Gathering.
    nodes::recordFelledByAxe(gathering);
    if (gathering) gathering->restWeapons();
    invoke("Effect", 0.2f);
}

void TreeCut::Effect() {
    nodes::fall(*gameObject(), true, 6.0f);
    nodes::checkTreeTask(*gameObject());
}
