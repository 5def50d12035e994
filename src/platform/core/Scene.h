#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"

namespace engine {

class GameObject;
struct HeightField;

// The ground a scene's world stands on, which the physics reads (Physics::setTerrain and the
// others write it): it goes with its scene, so the next scene starts without one.
struct SceneGround {
    std::shared_ptr<const HeightField> terrain;
    std::function<float(float x, float z)> height;
    std::optional<float> waterLevel;
    uint64_t heightVersion = 0;  // changes with every new ground height
};

// A loaded scene: its name, build position and root objects (which it owns).
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // True once the scene runs (its objects get lifecycle calls).
    bool isLoaded() const { return running_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }
    GameObject* root(int index) const;
    std::vector<GameObject*> rootObjects() const;
    // The ground of this scene's world (none until set).
    SceneGround& ground() { return ground_; }

    // The parts of the game that this scene's objects share, one of each type T (an interface or a
    // small type of the game: its mission progress, its HUD's widgets): the object that holds a part
    // provides it while it lives and withdraws it when it goes, and the others ask for the part
    // they use. part<T>() is nullptr while none is provided; the part goes with its scene.
    template <class T>
    void providePart(T* part) {
        parts_[std::type_index(typeid(T))] = part;
    }
    // Withdraws `part` as the scene's T; a part provided since by another holder stays.
    template <class T>
    void withdrawPart(const T* part) {
        auto it = parts_.find(std::type_index(typeid(T)));
        if (it != parts_.end() && it->second == part) parts_.erase(it);
    }
    template <class T>
    T* part() const {
        auto it = parts_.find(std::type_index(typeid(T)));
        return it == parts_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    std::string name_;
    int buildIndex_;
    bool running_ = false;
    // Declared before the roots, so it outlives them: a holder withdraws its part as it goes.
    std::unordered_map<std::type_index, void*> parts_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    SceneGround ground_;
};

// Builds a scene's objects; it runs with that scene as the scene being built.
using SceneBuilder = std::function<void(Scene&)>;

// Progress of an asynchronous scene load: 0..0.9 while loading, then done one frame later. A load
// that a later request replaces is done at once, with `superseded` set and its progress left as it
// was, so nothing waits on it for ever.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool superseded = false;
};

// Scenes by name and build position, and the current and persistent scenes.
class SceneManager {
public:
    static void registerScene(const std::string& name, int buildIndex, SceneBuilder builder);
    static bool hasScene(const std::string& name);
    static int sceneCountInBuildSettings();
    // Switches to the named scene at the start of the next frame; false (and a log line) if unknown.
    static bool loadScene(const std::string& name);
    static bool loadScene(int buildIndex);
    // Loads over a few frames; nullptr (and a log line) if the scene is unknown.
    static std::shared_ptr<AsyncOperation> loadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    // The running scene (nullptr before the first load).
    static Scene* activeScene();
    // The scene whose objects survive loads.
    static Scene& persistentScene();
};

// The part T of the scene `object` is in; nullptr when the object is in no scene or the scene has
// no such part.
template <class T>
T* partOf(const GameObject& object) {
    Scene* scene = object.scene();
    return scene ? scene->part<T>() : nullptr;
}

// The part T of the running scene; nullptr before the first load or when it has none.
template <class T>
T* activeScenePart() {
    Scene* scene = SceneManager::activeScene();
    return scene ? scene->part<T>() : nullptr;
}

}  // namespace engine
