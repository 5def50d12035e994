/*
 * Binds four scene names and their build indices, 0 to 3, to the functions that build the scenes.
 */
#include "content/SceneList.h"

#include "content/scenes/FrontEndScenes.h"
#include "content/scenes/GamePlayScenes.h"
#include "platform/core/Scene.h"

void registerSceneList() {
    using engine::SceneManager;
    SceneManager::registerScene(kPrivacySceneName, 0, buildPrivacyScene);
    SceneManager::registerScene("MainMenu", 1, buildMainMenuScene);
    SceneManager::registerScene("GamePlay", 2, buildGamePlayScene);
    SceneManager::registerScene("TutorialScene", 3, buildTutorialScene);
}
