/*
 * Counts the pickaxe hits on a rock, pays out stone from the third on, and lets the third schedule
 * the mission step and the removal.
 */
#include "stations/StoneCut.h"

#include "gameplay/Gathering.h"
#include "gameplay/MissionState.h"
#include "gameplay/ToolState.h"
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
    nodes::spendStamina(*gameObject(), nodes::kHitStamina);
    hitcount += 1;
    if (hitcount < kHits) return;
    Gathering* gathering = gatheringOf(*gameObject(), "StoneCut");
    if (gathering) {
        gathering->grant(43, 2);
        gathering->showFind(Gathering::Find::Stone, true);
    }
    // Hits can still land before the rock is gone. A fourth one gives its stone and stops here, so
    // the tool wear, the counts and the removal happen once per rock.
    if (hitcount != kHits) return;

    ToolState::pickaxecount += 1;
    keys::pickAxeCount.set(ToolState::pickaxecount);
    MissionState::MissionCountStone += 1;
    if (gathering) {
        gathering->wearTool(Gathering::Tool::PickAxe, nodes::kGaugeStep);
        gathering->restWeapons();
    }
    // Wood runs at 0.7 s, ahead of the destruction at 0.8 s, because it still needs the game
    // object for the task check and the name.
    invoke("Wood", 0.7f);
    engine::GameObject::destroy(gameObject(), 0.8f);
}

void StoneCut::Wood() {
    nodes::checkStoneTask(*gameObject());
    if (gameObject()->name() == "Hint") engine::Minimap::hideMarker(gameObject());
}
