/*
 * Runs the game frame by frame and owns its scenes, routines, delayed calls and queued
 * destruction. A frame advances the clocks, applies a due scene load, then runs starts, updates,
 * routines, delayed calls and late updates, with the systems of each phase in between, and
 * destroys what was queued at its end. Callbacks may add or remove things at nearly every step, so
 * loops go by index up to a size fixed at the start, removal blanks or marks an entry, and lists
 * are tightened once their loop is over.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

Engine* g_current = nullptr;
// Added to the clock before it is compared with a due time, so that rounding in the summed deltas
// costs no extra frame: 0.4999995 counts as having reached 0.5.
constexpr double kTimeEpsilon = 1e-6;
constexpr float kAsyncStep = 0.3f;

}  // namespace

// Engines nest: the new one becomes current and the destructor hands back to the one before, so
// they must be destroyed in the reverse order of their creation.
Engine::Engine() : previous_(g_current) {
    g_current = this;
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    persistent_->running_ = true;
    active_ = std::make_unique<Scene>("", -1);
    active_->running_ = true;
}

Engine::~Engine() {
    for (Scene* scene : {active_.get(), persistent_.get()}) {
        if (!scene) continue;
        while (!scene->roots_.empty()) destroyNow(scene->roots_.back().get());
    }
    for (auto& t : tasks_)
        if (t->top) t->top.destroy();
    tasks_.clear();
    active_.reset();
    persistent_.reset();
    // Handed back last, because the destructors of components unregister through the current
    // engine while the scenes are torn down.
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) {
        std::fprintf(stderr, "engine: no engine is running\n");
        std::abort();
    }
    return *g_current;
}

bool Engine::exists() {
    return g_current != nullptr;
}

void Engine::runFrames(int count, float fps) {
    for (int i = 0; i < count; ++i) frame(1.0f / fps);
}

void Engine::frame(float unscaledDelta) {
    ++frameCount_;
    unscaledDeltaTime = unscaledDelta;
    // With timeScale 0 the game clock stands still, so pending game-second waits and delayed calls
    // hold, while real-second waits go on with unscaledTime.
    deltaTime = unscaledDelta * timeScale;
    unscaledTime += unscaledDelta;
    gameTime += deltaTime;

    // Loads are applied before the starts, so that the new scene's active components start and
    // update in this same frame.
    if (pending_) {
        // From progress 0 an async load shows 0.3, 0.6 and 0.9 on three frames and switches on the
        // fourth. The 1e-4 of slack keeps float rounding from adding a frame.
        if (pending_->async && pending_->async->progress < 0.9f - 1e-4f) {
            pending_->async->progress = std::min(0.9f, pending_->async->progress + kAsyncStep);
        } else {
            applyPendingSceneLoad();
        }
    }
    runStarts();
    runSystems(FramePhase::Input);
    runUpdates();
    runRoutines(false);
    runInvokes();
    for (size_t i = 0, n = lateUpdaters_.items.size(); i < n; ++i) {
        Component* c = lateUpdaters_.items[i];
        if (c && c->started_ && c->isActiveAndEnabled())
            detail::guardedCall(c, "lateUpdate", [c] { c->lateUpdate(); });
    }
    runSystems(FramePhase::LateUpdate);
    runSystems(FramePhase::Physics);
    runSystems(FramePhase::Render);
    endFrame();
}

void Engine::applyPendingSceneLoad() {
    if (!pending_) return;
    // Taken out first, so that a load requested by a callback during the switch becomes the new
    // pending one and is not lost.
    std::unique_ptr<PendingLoad> load = std::move(pending_);
    switchScene(load->name);
    if (load->async) {
        load->async->progress = 1;
        load->async->isDone = true;
    }
}

void Engine::switchScene(const std::string& name) {
    auto def = sceneDefs_.find(name);
    if (def == sceneDefs_.end()) return;
    if (active_) {
        // These systems run while the old scene's objects still exist. Objects of the persistent
        // scene are not touched by the switch.
        runSystems(FramePhase::SceneLeave);
        while (!active_->roots_.empty()) destroyNow(active_->roots_.back().get());
    }
    auto scene = std::make_unique<Scene>(name, def->second.buildIndex);
    active_ = std::move(scene);
    building_ = active_.get();
    // A builder that throws loses only what it had not made yet: the scene still goes live with
    // the objects made so far.
    try {
        if (def->second.builder) def->second.builder(*active_);
    } catch (const std::exception& e) {
        Log::error("building scene '" + name + "' failed: " + e.what());
    } catch (...) {
        Log::error("building scene '" + name + "' failed: unknown error");
    }
    building_ = nullptr;
    active_->running_ = true;
    // Everything the builder made wakes only now, once the whole scene exists.
    std::vector<Ref<GameObject>> changed;
    for (size_t i = 0; i < active_->roots_.size(); ++i) active_->roots_[i]->collectActivation(true, changed);
    GameObject::notifyActivation(changed);
}

void Engine::runStarts() {
    // Components registered by a start call lie beyond n and get their own start in the next
    // frame.
    const size_t n = unstarted_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = unstarted_[i];
        if (c && !c->started_ && c->isActiveAndEnabled()) {
            // Set before the call, so a start that throws is not repeated and the component is
            // updated from then on.
            c->started_ = true;
            detail::guardedCall(c, "start", [c] { c->start(); });
        }
    }
    // Those added meanwhile stay, in order; those switched off leave the list until they are
    // switched on again, so that a frame passes over no component that never starts.
    size_t kept = 0;
    // Example with n = 3: A and C have started, B is switched off and D was added meanwhile. [A,
    // B, C, D] becomes [D], B is parked and D's startIndex_ is 0.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (!c || c->started_) continue;
        // A component in the first n that a later start call switched on is active by now, so it
        // stays listed and starts next frame.
        if (i < n && !c->isActiveAndEnabled()) {
            c->parked_ = true;
            continue;
        }
        // The index must follow the move, since unregisterComponent blanks the slot it names.
        c->startIndex_ = kept;
        unstarted_[kept++] = c;
    }
    unstarted_.resize(kept);
}

void Engine::unparkStart(Component* c) {
    // A component that was not parked is still listed or has started; adding it here could list it
    // twice.
    if (!c->parked_) return;
    c->parked_ = false;
    c->startIndex_ = unstarted_.size();
    unstarted_.push_back(c);
}

void Engine::runUpdates() {
    // Goes by index because an update may add components and so move the array. Those added lie
    // beyond n, and those removed leave a null.
    for (size_t i = 0, n = updaters_.items.size(); i < n; ++i) {
        Component* c = updaters_.items[i];
        // The started_ test passes over a component whose start has not run yet, such as one
        // switched on during this loop.
        if (c && c->started_ && c->isActiveAndEnabled())
            detail::guardedCall(c, "update", [c] { c->update(); });
    }
}

void Engine::runSystems(FramePhase phase) {
    // The systems due when the phase starts all run, also one that a system removes meanwhile.
    const size_t first = dueSystems_.size();
    for (auto& s : systems_)
        if (s.phase == phase) dueSystems_.push_back(s.fn);
    // dueSystems_ serves as a stack: a phase run from inside a system puts its entries above this
    // end and trims them again before returning.
    const size_t end = dueSystems_.size();
    for (size_t i = first; i < end; ++i) {
        // The pointer stays good even if the array moves or the system removes itself, as the
        // shared pointer in dueSystems_ keeps the function alive.
        std::function<void()>* fn = dueSystems_[i].get();
        try {
            (*fn)();
        } catch (const std::exception& e) {
            Log::error(std::string("frame system failed: ") + e.what());
        } catch (...) {
            Log::error("frame system failed: unknown error");
        }
    }
    dueSystems_.resize(first);
}

int Engine::addSystem(FramePhase phase, std::function<void()> fn) {
    int id = nextSystemId_++;
    systems_.push_back({id, phase, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void Engine::removeSystem(int id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

// `slot` names the index field that this list keeps in its components, so removal finds the entry
// without a search.
void Engine::ComponentList::add(Component* c, size_t Component::*slot) {
    c->*slot = items.size();
    items.push_back(c);
}

void Engine::ComponentList::remove(Component* c, size_t Component::*slot) {
    size_t at = c->*slot;
    // Compares the entry as well as the index, because a component no longer listed may hold an
    // index that now belongs to another.
    if (at < items.size() && items[at] == c) {
        // Blanked, not erased: erasing would shift later entries under a running loop and make it
        // skip one.
        items[at] = nullptr;
        ++nulls;
    }
}

void Engine::ComponentList::compact(size_t Component::*slot) {
    // Waits until at least half the entries are null, which spreads the cost over many removals:
    // of 10 entries, 4 nulls stay and 5 are squeezed out.
    if (nulls == 0 || nulls * 2 < items.size()) return;
    size_t kept = 0;
    for (Component* c : items) {
        if (!c) continue;
        c->*slot = kept;
        items[kept++] = c;
    }
    items.resize(kept);
    nulls = 0;
}

void Engine::registerComponent(Component* c) {
    components_.add(c, &Component::registryIndex_);
    // unregisterComponent reads the same two flags, so they must be set before registration and
    // keep their value afterwards.
    if (c->hasUpdate_) updaters_.add(c, &Component::updateIndex_);
    if (c->hasLateUpdate_) lateUpdaters_.add(c, &Component::lateUpdateIndex_);
    c->startIndex_ = unstarted_.size();
    unstarted_.push_back(c);
}

void Engine::unregisterComponent(Component* c) {
    components_.remove(c, &Component::registryIndex_);
    if (c->hasUpdate_) updaters_.remove(c, &Component::updateIndex_);
    if (c->hasLateUpdate_) lateUpdaters_.remove(c, &Component::lateUpdateIndex_);
    // A started component has left this list and its index is stale, so the slot is blanked only
    // when it still holds this component.
    if (c->startIndex_ < unstarted_.size() && unstarted_[c->startIndex_] == c)
        unstarted_[c->startIndex_] = nullptr;
}

void Engine::compactComponents() {
    components_.compact(&Component::registryIndex_);
    updaters_.compact(&Component::updateIndex_);
    lateUpdaters_.compact(&Component::lateUpdateIndex_);
}

void Engine::queueDestroy(GameObject* object, float delay) {
    // A delayed destruction does not mark the object as queued, so an immediate one can still
    // overtake it. The delay counts in game time.
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<GameObject>(object), gameTime + delay});
        return;
    }
    if (object->destroyQueued_) return;
    object->destroyQueued_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::queueDestroy(Component* component) {
    if (component->destroyQueued_) return;
    component->destroyQueued_ = true;
    componentDestroyQueue_.emplace_back(component);
}

void Engine::destroyNow(GameObject* object) {
    if (!object || object->beingDestroyed()) return;
    Ref<GameObject> ref(object);
    object->notifyDestroy();
    if (!ref) return;  // a callback already removed it
    Transform* parent = object->transform_.parent_;
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (parent)
        list = &parent->children_;
    else if (object->rootScene_)
        list = &object->rootScene_->roots_;
    if (!list) return;
    // Teardown goes from the back, so the object is searched for from the back: linear, not
    // quadratic, in the number of siblings.
    for (size_t i = list->size(); i-- > 0;) {
        if ((*list)[i].get() != object) continue;
        // Taken out of its list before it is deleted, so that destructors calling back into the
        // engine find the list already consistent.
        std::unique_ptr<GameObject> dying = std::move((*list)[i]);
        list->erase(list->begin() + static_cast<long>(i));
        dying.reset();
        return;
    }
}

void Engine::endFrame() {
    runRoutines(true);
    // With a delay of 0 the object goes straight to destroyQueue_, so delayedDestroys_ does not
    // grow under this loop.
    for (auto& d : delayedDestroys_)
        if (d.object && gameTime + kTimeEpsilon >= d.due) queueDestroy(d.object.get(), 0);
    std::erase_if(delayedDestroys_,
                  [&](const DelayedDestroy& d) { return !d.object || d.object->destroyQueued_; });

    // Repeats because onDisable, onDestroy and destructors may queue more; that goes in the same
    // frame.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        // The batch is moved out, so that callbacks can add to the queue while it is walked.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            Component* c = ref.get();
            if (!c) continue;
            if (c->enableNotified_) {
                // Cleared before the call, so that an onDisable which also switches the component
                // off does not run a second time.
                c->enableNotified_ = false;
                detail::guardedCall(c, "onDisable", [c] { c->onDisable(); });
                if (!ref) continue;
            }
            if (auto* b = dynamic_cast<Behaviour*>(c)) stopRoutines(b);
            if (!c->destroyed_) {
                c->destroyed_ = true;
                // A component that never had its awake gets no onDestroy either.
                if (c->awoken_) detail::guardedCall(c, "onDestroy", [c] { c->onDestroy(); });
            }
            if (!ref) continue;
            auto& list = c->owner_->components_;
            auto it = std::find_if(list.begin(), list.end(),
                                   [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            if (it == list.end()) continue;
            std::unique_ptr<Component> dying = std::move(*it);
            list.erase(it);
            dying.reset();
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects)
            if (GameObject* g = ref.get()) destroyNow(g);
    }
    // Comes after the destruction, which marks routines as finished, so that their frames are
    // freed in this frame too. Compaction follows once the loops over the component lists are
    // done.
    reapRoutines();
    compactComponents();
}

// ---- routines ----

RoutineId Engine::startRoutine(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
        Log::error("routine not started: '" +
                   (owner && owner->gameObject() ? owner->gameObject()->name() : "?") + "' is inactive");
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextRoutineId_++;
    task->owner = owner;
    task->top = task->leaf = routine.release();
    task->top.promise().task = task.get();
    RoutineTask* raw = task.get();
    // Listed before its first run, so that a routine which stops all routines of its owner finds
    // itself. The task lives on the heap, so `raw` stays good when that run starts others and the
    // list grows.
    tasks_.push_back(std::move(task));
    resumeTask(*raw);
    return RoutineId{raw->id};
}

void Engine::resumeTask(RoutineTask& task) {
    // Cleared before resuming, because a wait scheduled during the resume must still be there
    // afterwards. The task ends when top is done, whichever coroutine leaf names.
    task.wait = RoutineWait{};
    task.leaf.resume();
    if (task.top.done()) task.finished = true;
}

void Engine::scheduleWait(RoutineTask* task, RoutineWait wait) {
    wait.setInFrame = frameCount_;
    // Turns a length into a moment on the matching clock: 2 game seconds asked for at gameTime 5
    // end at 7.
    if (wait.kind == RoutineWait::Kind::GameSeconds) wait.until += gameTime;
    if (wait.kind == RoutineWait::Kind::RealSeconds) wait.until += unscaledTime;
    task->wait = std::move(wait);
}

void Engine::stopRoutine(Behaviour* owner, RoutineId id) {
    // Only marks the task, since a routine may stop itself and its frame cannot be destroyed while
    // it runs; reapRoutines frees it later. An id that belongs to another owner is ignored.
    for (auto& t : tasks_)
        if (t->id == id.value && t->owner.get() == owner) t->finished = true;
}

void Engine::stopRoutines(Behaviour* owner) {
    // Routines whose owner is already gone are marked too, as no owner could match them any more.
    for (auto& t : tasks_)
        if (!t->finished && (t->owner.get() == owner || !t->owner)) t->finished = true;
}

int Engine::runningRoutines(const Behaviour* owner) const {
    int n = 0;
    for (auto& t : tasks_)
        if (!t->finished && t->owner.get() == owner) ++n;
    return n;
}

void Engine::runRoutines(bool endOfFramePass) {
    using Kind = RoutineWait::Kind;
    // Routines started during this pass wait for the next one.
    for (size_t i = 0, n = tasks_.size(); i < n; ++i) {
        RoutineTask& t = *tasks_[i];
        if (t.finished) continue;
        Behaviour* owner = t.owner.get();
        // Deactivating the object ends its routines for good, and reactivation does not resume
        // them. Switching off just the behaviour is not tested here, so its routines go on.
        if (!owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
            t.finished = true;
            continue;
        }
        const RoutineWait& w = t.wait;
        // Keeps a wait from ending in the frame it was set in, even one of zero seconds.
        bool later = frameCount_ > w.setInFrame;
        bool due = false;
        if (endOfFramePass) {
            // Not tied to a later frame: a routine that asks for the end of frame during the
            // updates goes on in this same frame. One that asks during this pass waits for the
            // next, as the loop visits it once.
            due = w.kind == Kind::EndOfFrame;
        } else {
            switch (w.kind) {
                case Kind::None:
                case Kind::NextFrame:
                    due = later;
                    break;
                case Kind::GameSeconds:
                    due = later && gameTime + kTimeEpsilon >= w.until;
                    break;
                case Kind::RealSeconds:
                    due = later && unscaledTime + kTimeEpsilon >= w.until;
                    break;
                case Kind::Until:
                    try {
                        // A missing condition counts as met; one that throws is logged and ends
                        // the routine.
                        due = later && (!w.condition || w.condition());
                    } catch (...) {
                        detail::logCallbackFailure(owner, "routine condition");
                        t.finished = true;
                    }
                    break;
                case Kind::EndOfFrame:
                    due = false;
                    break;
            }
        }
        if (due) resumeTask(*tasks_[i]);
    }
    if (!endOfFramePass) reapRoutines();
}

void Engine::reapRoutines() {
    std::vector<std::unique_ptr<RoutineTask>> dead;
    size_t kept = 0;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i]->finished)
            dead.push_back(std::move(tasks_[i]));
        else
            tasks_[kept++] = std::move(tasks_[i]);
    }
    tasks_.resize(kept);
    // Frames go only after the list is consistent again: their locals may call back into the engine.
    for (auto& t : dead)
        if (t->top) t->top.destroy();
}

// ---- delayed calls ----

void Engine::invoke(Component* target, const std::string& op, double delay, double interval, OpArg arg) {
    // The plain pointer beside the reference is the key that cancelInvoke and isInvoking compare.
    // A negative delay counts as 0.
    Invocation inv{Ref<Component>(target),          target,  op, std::move(arg),
                   gameTime + std::max(0.0, delay), interval};
    invocations_.push_back(std::move(inv));
}

void Engine::cancelInvoke(const Component* target, const std::string& op) {
    // Marked, not erased, because an operation may cancel calls while runInvokes walks the list.
    for (auto& inv : invocations_)
        if (inv.key == target && (op.empty() || inv.op == op)) inv.cancelled = true;
}

bool Engine::isInvoking(const Component* target, const std::string& op) const {
    for (auto& inv : invocations_)
        if (!inv.cancelled && inv.key == target && (op.empty() || inv.op == op) && inv.target) return true;
    return false;
}

void Engine::runInvokes() {
    for (size_t i = 0, n = invocations_.size(); i < n; ++i) {
        if (invocations_[i].cancelled) continue;
        Component* target = invocations_[i].target.get();
        if (!target) {
            invocations_[i].cancelled = true;
            continue;
        }
        if (gameTime + kTimeEpsilon < invocations_[i].due) continue;
        // Copied because the operation may add delayed calls, and a growing list would move the
        // entry away.
        std::string op = invocations_[i].op;
        OpArg arg = invocations_[i].arg;
        // Rescheduled before the call, so that the operation can cancel its own repeats. The
        // interval is added to the due time, not to the clock, so late frames cause no drift: due
        // at 1.0 with interval 0.5 and run at 1.2, it is next due at 1.5, not 1.7.
        if (invocations_[i].interval >= 0)
            invocations_[i].due += invocations_[i].interval;
        else
            invocations_[i].cancelled = true;
        if (!target->callOperation(op, arg))
            Log::error("delayed call: " + target->typeName() + " has no operation '" + op + "'");
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled; });
}

// ---- scenes ----

void Engine::registerScene(const std::string& name, int buildIndex, SceneBuilder builder) {
    // A name registered again replaces its earlier definition.
    sceneDefs_[name] = SceneDef{buildIndex, std::move(builder)};
}

bool Engine::hasScene(const std::string& name) const {
    return sceneDefs_.count(name) != 0;
}

std::string Engine::sceneNameAt(int buildIndex) const {
    for (auto& [name, def] : sceneDefs_)
        if (def.buildIndex == buildIndex) return name;
    return {};
}

bool Engine::requestLoad(const std::string& name, std::shared_ptr<AsyncOperation> async) {
    if (!hasScene(name)) {
        Log::error("no scene named '" + name + "'");
        return false;
    }
    // The replaced async load is marked done so that code waiting for it can go on; `superseded`
    // tells it that its scene was not loaded.
    if (pending_ && pending_->async) {
        Log::info("scene load of '" + pending_->name + "' superseded by '" + name + "'");
        pending_->async->superseded = true;
        pending_->async->isDone = true;
    }
    pending_ = std::make_unique<PendingLoad>(PendingLoad{name, std::move(async), 0});
    return true;
}

Scene* Engine::targetScene() const {
    return building_ ? building_ : active_.get();
}

}  // namespace engine
