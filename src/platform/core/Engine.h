#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Operation.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;

// Points in a frame where engine systems (input, UI, physics, rendering) hook in. SceneLeave is no
// part of every frame: its systems run when a scene switch is about to destroy the running scene,
// while all of its objects still exist.
enum class FramePhase { Input, LateUpdate, Physics, Render, SceneLeave };

struct RoutineTask {
    uint64_t id = 0;
    Ref<Behaviour> owner;
    Routine::Handle top;
    Routine::Handle leaf;
    RoutineWait wait;
    bool finished = false;
};

// The frame loop. One frame: scene switch -> awake/onEnable of the new scene -> start -> input and
// pointer events -> update -> due routines and delayed calls -> lateUpdate -> triggers -> render ->
// end of frame (end-of-frame waits, then removal of everything destroyed during the frame).
// Exactly one engine is current at a time; scene objects need one.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine (the most recently constructed one that is still alive).
    static Engine& current();
    static bool exists();

    // Runs one frame that took `unscaledDelta` seconds of real time.
    void frame(float unscaledDelta);
    // Runs `count` frames of 1/fps seconds each.
    void runFrames(int count, float fps = 60);
    // Applies a pending scene switch now instead of at the start of the next frame.
    void applyPendingSceneLoad();

    // Adds a system called at `phase` of every frame; returns an id for removeSystem.
    int addSystem(FramePhase phase, std::function<void()> fn);
    void removeSystem(int id);

    // Components registered as running candidates, in creation order (entries may be null).
    const std::vector<Component*>& components() const { return components_.items; }

    // ---- used by the engine's own classes ----
    void registerComponent(Component* c);
    void unregisterComponent(Component* c);
    // A component that was parked off the start list, switched off before it started, is switched
    // on: it starts before the next updates.
    void unparkStart(Component* c);
    void queueDestroy(GameObject* object, float delay);
    void queueDestroy(Component* component);
    void destroyNow(GameObject* object);
    RoutineId startRoutine(Behaviour* owner, Routine routine);
    void stopRoutine(Behaviour* owner, RoutineId id);
    void stopRoutines(Behaviour* owner);
    int runningRoutines(const Behaviour* owner) const;
    void invoke(Component* target, const std::string& op, double delay, double interval, OpArg arg);
    void cancelInvoke(const Component* target, const std::string& op);
    bool isInvoking(const Component* target, const std::string& op) const;
    void scheduleWait(RoutineTask* task, RoutineWait wait);
    uint64_t frameNumber() const { return frameCount_; }

    // Scenes.
    void registerScene(const std::string& name, int buildIndex, SceneBuilder builder);
    bool hasScene(const std::string& name) const;
    int sceneCount() const { return static_cast<int>(sceneDefs_.size()); }
    bool requestLoad(const std::string& name, std::shared_ptr<AsyncOperation> async);
    std::string sceneNameAt(int buildIndex) const;
    Scene* activeScene() const { return active_.get(); }
    Scene& persistentScene() { return *persistent_; }
    // The scene new root objects go to: the one being built, else the active one.
    Scene* targetScene() const;

    // Time.
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    int targetFrameRate = -1;

private:
    struct SceneDef {
        int buildIndex;
        SceneBuilder builder;
    };
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> async;
        int framesWaited = 0;
    };
    struct Invocation {
        Ref<Component> target;
        const Component* key;
        std::string op;
        OpArg arg;
        double due;
        double interval;  // < 0: once
        bool cancelled = false;
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };
    struct System {
        int id;
        FramePhase phase;
        std::shared_ptr<std::function<void()>> fn;  // shared, so a phase's run keeps it alive
    };

    void switchScene(const std::string& name);
    void runStarts();
    void runUpdates();
    void runRoutines(bool endOfFramePass);
    void runInvokes();
    void runSystems(FramePhase phase);
    void endFrame();
    void resumeTask(RoutineTask& task);
    void reapRoutines();
    void compactComponents();

    Engine* previous_ = nullptr;
    uint64_t frameCount_ = 0;
    // Components in creation order; a removed one leaves a null until the list is compacted.
    struct ComponentList {
        std::vector<Component*> items;
        size_t nulls = 0;
        void add(Component* c, size_t Component::*slot);
        void remove(Component* c, size_t Component::*slot);
        void compact(size_t Component::*slot);
    };
    ComponentList components_;           // all of them
    ComponentList updaters_;             // those whose type has its own update
    ComponentList lateUpdaters_;         // those whose type has its own lateUpdate
    // Not started yet and switched on, in creation order (then in the order switched on again);
    // null once removed. One switched off waits off the list (parked).
    std::vector<Component*> unstarted_;
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextRoutineId_ = 1;
    std::vector<Invocation> invocations_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<System> systems_;
    // The systems due in the phases being run, outermost first (kept to spare a list each phase).
    std::vector<std::shared_ptr<std::function<void()>>> dueSystems_;
    int nextSystemId_ = 1;
    std::map<std::string, SceneDef> sceneDefs_;
    std::unique_ptr<PendingLoad> pending_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
};

}  // namespace engine
