#include "stations/NodeSupport.h"

#include "gameplay/GameController.h"
#include "gameplay/MissionProgress.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/packages/character/Vitals.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace nodes {

namespace {
constexpr engine::Vector3 kFallImpulse{0, 0, -200};
}  // namespace

GameController* controller(const char* who) {
    GameController* gc = GameController::_instance.get();
    if (!gc) engine::Log::error(std::string(who) + ": no game controller in the scene");
    return gc;
}

engine::Vitals* playerVitals() {
    if (GameController* gc = GameController::_instance.get(); gc && gc->playerVitals)
        return gc->playerVitals.get();
    if (engine::GameObject* player = engine::GameObject::findWithTag("Player"))
        return player->getComponentInChildren<engine::Vitals>(true);
    return nullptr;
}

bool playerHasStamina() {
    engine::Vitals* vitals = playerVitals();
    return !vitals || vitals->hasStamina();
}

void spendStamina(float amount) {
    if (engine::Vitals* vitals = playerVitals()) vitals->reduceStamina(amount);
}

void give(int id, int amount, const char* who) {
    if (GameController* gc = controller(who)) {
        gc->additeminventory(id, amount);
    }
}

void show(const engine::Ref<engine::GameObject>& popUp) {
    if (popUp) popUp->setActive(true);
}

void wearGauge(const engine::Ref<engine::Image>& gauge, float step) {
    if (gauge) gauge->setFillAmount(gauge->fillAmount() - step);
}

void fall(engine::GameObject& node, bool push, float removeAfter) {
    for (engine::Collider* collider : node.getComponents<engine::Collider>())
        if (collider->shape == engine::ColliderShape::Mesh) collider->convex = true;
    if (auto* body = node.getComponent<engine::Rigidbody>()) {
        body->isKinematic = false;
        if (push) body->addForce(kFallImpulse, engine::ForceMode::Impulse);
    }
    engine::GameObject::destroy(&node, removeAfter);
}

void recordFelledByAxe(GameController* gc) {
    GameController::countaxe += 1;
    keys::axeCount.set(GameController::countaxe);
    GameController::MissionCountTree += 1;
    if (gc) wearGauge(gc->Axe_Fill, kGaugeStep);
}

bool checkTreeTask(const engine::GameObject& node) {
    const int mission = keys::mission.get();
    const int felled = GameController::MissionCountTree;
    if (!((mission == 5 && felled == 3) || (mission == 8 && felled == 5))) return false;
    MissionProgress* progress = missionProgressOf(node, "tree task");
    if (!progress) return false;
    progress->completeTask();
    return true;
}

bool checkStoneTask(const engine::GameObject& node) {
    const int mission = keys::mission.get();
    const int broken = GameController::MissionCountStone;
    if (!((mission == 6 && broken == 3) || (mission == 10 && broken == 10))) return false;
    MissionProgress* progress = missionProgressOf(node, "stone task");
    if (!progress) return false;
    progress->completeTask();
    return true;
}

}  // namespace nodes
