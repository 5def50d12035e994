#include "gameplay/GameController.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

void GameController::registerSceneFlowOperations() {
    registerOperation("EndResultNextMission", [this](const engine::OpArg&) { EndResultNextMission(); });
    registerOperation("loadscene", [this](const engine::OpArg&) { loadscene(); });
}

void GameController::EndResultNextMission() {
    if (Fadebackground) Fadebackground->setActive(true);
    invoke("loadscene", 1.5f);
}

void GameController::loadscene() {
    engine::SceneManager::loadScene(keys::lastMission.get() == 25 ? "MainMenu" : "GamePlay");
}
