/*
 * Gives the resource nodes their common steps: finding the player's vitals, spending stamina,
 * falling, and booking and checking mission counts. Callers book a felled node first and check the
 * task afterwards, because the check reads the counter that booking raises. The counters live in
 * ToolState and MissionState, not in a node, so they add up across nodes.
 */
#include "stations/NodeSupport.h"

#include "gameplay/Gathering.h"
#include "gameplay/MissionProgress.h"
#include "gameplay/MissionState.h"
#include "gameplay/ToolState.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/packages/character/Vitals.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace nodes {

namespace {
constexpr engine::Vector3 kFallImpulse{0, 0, -200};
}  // namespace

engine::Vitals* playerVitals(const engine::GameObject& node) {
    engine::Scene* scene = node.scene();
    // Falls through to the tag search both when the scene has no Gathering and when its Gathering
    // has no vitals.
    if (Gathering* gathering = scene ? scene->part<Gathering>() : nullptr)
        if (engine::Vitals* vitals = gathering->vitals()) return vitals;
    if (engine::GameObject* player = engine::GameObject::findWithTag("Player"))
        return player->getComponentInChildren<engine::Vitals>(true);
    return nullptr;
}

bool playerHasStamina(const engine::GameObject& node) {
    engine::Vitals* vitals = playerVitals(node);
    // Missing vitals count as having stamina, so a scene without a player does not block hitting.
    return !vitals || vitals->hasStamina();
}

void spendStamina(const engine::GameObject& node, float amount) {
    if (engine::Vitals* vitals = playerVitals(node)) vitals->reduceStamina(amount);
}

void fall(engine::GameObject& node, bool push, float removeAfter) {
    for (engine::Collider* collider : node.getComponents<engine::Collider>())
        if (collider->shape == engine::ColliderShape::Mesh) collider->convex = true;
    if (auto* body = node.getComponent<engine::Rigidbody>()) {
        // The body must stop being kinematic before the push, since kinematic bodies do not react
        // to forces.
        body->isKinematic = false;
        if (push) body->addForce(kFallImpulse, engine::ForceMode::Impulse);
    }
    engine::GameObject::destroy(&node, removeAfter);
}

void recordFelledByAxe(Gathering* gathering) {
    // The counters rise even without a Gathering; only the gauge wear depends on it.
    ToolState::countaxe += 1;
    keys::axeCount.set(ToolState::countaxe);
    MissionState::MissionCountTree += 1;
    if (gathering) gathering->wearTool(Gathering::Tool::Axe, kGaugeStep);
}

bool checkTreeTask(const engine::GameObject& node) {
    const int mission = keys::mission.get();
    const int felled = MissionState::MissionCountTree;
    // The count must match exactly: in mission 5, the third tree completes the task, while a count
    // of 2 or 4 does nothing.
    if (!((mission == 5 && felled == 3) || (mission == 8 && felled == 5))) return false;
    MissionProgress* progress = missionProgressOf(node, "tree task");
    if (!progress) return false;
    progress->completeTask();
    return true;
}

bool checkStoneTask(const engine::GameObject& node) {
    const int mission = keys::mission.get();
    const int broken = MissionState::MissionCountStone;
    if (!((mission == 6 && broken == 3) || (mission == 10 && broken == 10))) return false;
    MissionProgress* progress = missionProgressOf(node, "stone task");
    if (!progress) return false;
    progress->completeTask();
    return true;
}

}  // namespace nodes
