/*
 * Gives access to a scene's root objects and forwards scene management to the current engine.
 * Loads by build position are first turned into a name and then take the same path as loads by
 * name. Both kinds end in one engine request, which differs only in whether an operation object is
 * passed along to report progress.
 */
#include "platform/core/Scene.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::root(int index) const {
    if (index < 0 || index >= rootCount()) return nullptr;
    return roots_[static_cast<size_t>(index)].get();
}

// The result is a snapshot of unowned pointers: a caller may add or reorder roots while walking
// it, but a pointer dies with its object.
std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

void SceneManager::registerScene(const std::string& name, int buildIndex, SceneBuilder builder) {
    Engine::current().registerScene(name, buildIndex, std::move(builder));
}

bool SceneManager::hasScene(const std::string& name) {
    return Engine::current().hasScene(name);
}

int SceneManager::sceneCountInBuildSettings() {
    return Engine::current().sceneCount();
}

bool SceneManager::loadScene(const std::string& name) {
    // A null operation means that nobody follows the progress of this load.
    return Engine::current().requestLoad(name, nullptr);
}

bool SceneManager::loadScene(int buildIndex) {
    std::string name = Engine::current().sceneNameAt(buildIndex);
    // An empty name is how a position without a scene shows up here, so a scene registered under
    // an empty name cannot be loaded by position.
    if (name.empty()) {
        Log::error("no scene at build position " + std::to_string(buildIndex));
        return false;
    }
    return loadScene(name);
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    // The operation is shared with the request; if that is refused, the caller gets nullptr
    // instead of an operation that would never finish.
    if (!Engine::current().requestLoad(name, op)) return nullptr;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    std::string name = Engine::current().sceneNameAt(buildIndex);
    if (name.empty()) {
        Log::error("no scene at build position " + std::to_string(buildIndex));
        return nullptr;
    }
    return loadSceneAsync(name);
}

Scene* SceneManager::activeScene() {
    return Engine::current().activeScene();
}
Scene& SceneManager::persistentScene() {
    return Engine::current().persistentScene();
}

}  // namespace engine
