#include "content/SceneList.h"

#include "platform/core/Scene.h"

void registerSceneList() {
    using engine::SceneManager;
    SceneManager::registerScene(kPrivacySceneName, 0, [](engine::Scene&) {});
    SceneManager::registerScene("MainMenu", 1, [](engine::Scene&) {});
    SceneManager::registerScene("GamePlay", 2, [](engine::Scene&) {});
    SceneManager::registerScene("TutorialScene", 3, [](engine::Scene&) {});
}
