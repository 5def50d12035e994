/*
 * Creates game objects, attaches components, switches them on and off, destroys them and searches
 * the live scenes for them. Parents own their children and scenes own the roots, so the raw
 * pointers handed out here own nothing. Changes to an object's place or switches go through
 * refreshActivation, which first settles the flags of the whole subtree and only then runs the
 * awake, onEnable and onDisable calls. Those calls may re-enter this code, so flags are set before
 * each call and objects are held through Ref. Destruction is handed to the current engine, while
 * notifyDestroy delivers the final callbacks.
 */
#include "platform/core/GameObject.h"

#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"

namespace engine {

GameObject*& detail::constructingOwner() {
    static GameObject* owner = nullptr;
    return owner;
}

// Only a view is kept, so the text assigned through this reference must outlive its use.
std::string_view& detail::constructingTypeName() {
    static std::string_view name;
    return name;
}

namespace {
uint64_t g_structureChanges = 0;
}  // namespace

uint64_t GameObject::structureVersion() {
    // Each part only grows, so the sum changes whenever one of them does.
    return g_structureChanges + Object::createdCount() + Object::destroyedCount() +
           Transform::hierarchyVersion();
}

void GameObject::noteStructureChange() {
    ++g_structureChanges;
}

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

// Components go first, so their destructors still find the transform and the children in place.
GameObject::~GameObject() {
    components_.clear();
    transform_.children_.clear();
}

GameObject* GameObject::create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    if (parent) {
        raw->transform_.parent_ = parent;
        parent->children_.push_back(std::move(object));
        // Must follow the linking above: collectActivation finds the scene by walking up the
        // parents.
        raw->refreshActivation(parent->gameObject()->activeInHierarchy());
    } else {
        Scene* scene = Engine::current().targetScene();
        raw->rootScene_ = scene;
        scene->roots_.push_back(std::move(object));
        raw->refreshActivation(true);
    }
    return raw;
}

// Only the topmost object's rootScene_ is read, so a child follows its root into another scene
// without being updated itself.
Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->transform_.parent_) g = g->transform_.parent_->gameObject();
    return g->rootScene_;
}

GameObject* GameObject::parentObject() const {
    return transform_.parent_ ? transform_.parent_->gameObject() : nullptr;
}

// Under an inactive parent only activeSelf_ changes: the effective state stays false and no
// callback runs until the parent comes on.
void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    GameObject* parent = parentObject();
    refreshActivation(parent ? parent->activeInHierarchy_ : true);
}

// On an inactive object the component is only registered; its awake waits until notifyActivation
// first finds the object active.
void GameObject::attachComponent(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    c->ownerActive_ = activeInHierarchy_;
    components_.push_back(std::move(component));
    Engine::current().registerComponent(c);
    if (!activeInHierarchy_) return;
    Ref<Component> alive(c);
    // Set before the call, so that an activation change made inside awake can't wake the component
    // a second time.
    c->awoken_ = true;
    detail::guardedCall(c, "awake", [c] { c->awake(); });
    if (!alive) return;
    // Everything is checked again because awake may have switched off the component or the object,
    // or a nested activation may already have sent onEnable.
    if (c->enabled_ && !c->enableNotified_ && activeInHierarchy_ && !c->destroyed_) {
        Engine::current().unparkStart(c);
        c->enableNotified_ = true;
        detail::guardedCall(c, "onEnable", [c] { c->onEnable(); });
    }
}

void GameObject::refreshActivation(bool parentActive) {
    // The objects whose flag changed go on a list kept from call to call, past what an outer call
    // still works through, and come off again after.
    static std::vector<Ref<GameObject>> changed;
    // With 3 entries pending in an outer call, a nested one starts at index 3, handles its own
    // entries and cuts the list back to 3.
    const size_t first = changed.size();
    collectActivation(parentActive, changed);
    notifyActivation(changed, first);
    changed.resize(first);
}

void GameObject::collectActivation(bool parentActive, std::vector<Ref<GameObject>>& changed) {
    Scene* s = scene();
    bool active = parentActive && activeSelf_ && !suspended_ && !destroyNotified_ && s && s->running_;
    if (active != activeInHierarchy_) {
        activeInHierarchy_ = active;
        noteStructureChange();
        for (auto& c : components_) c->ownerActive_ = active;
        changed.emplace_back(this);
    }
    // Children are visited even if this object's flag stayed the same, since their own switches
    // may have changed; parents land on the list before their children.
    for (auto& child : transform_.children_) child->collectActivation(activeInHierarchy_, changed);
}

void GameObject::notifyActivation(const std::vector<Ref<GameObject>>& changed, size_t first) {
    // The calls may change the list past its current end (and so move it): each entry is copied.
    for (size_t k = first, end = changed.size(); k < end; ++k) {
        const Ref<GameObject> ref = changed[k];
        GameObject* g = ref.get();
        if (!g) continue;
        // A call may destroy the object (and so its components) at once: check before each next step.
        for (size_t i = 0; ref && i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroyed_) continue;
            // The present flag decides, not the one collected: if an earlier callback has flipped
            // the object back, the nested call has done the work and the enableNotified_ checks
            // prevent repeats.
            if (g->activeInHierarchy_) {
                if (!c->awoken_) {
                    c->awoken_ = true;
                    detail::guardedCall(c, "awake", [c] { c->awake(); });
                    if (!ref) break;
                }
                if (g->activeInHierarchy_ && c->enabled_ && !c->enableNotified_ && !c->destroyed_) {
                    Engine::current().unparkStart(c);
                    c->enableNotified_ = true;
                    detail::guardedCall(c, "onEnable", [c] { c->onEnable(); });
                }
            } else {
                // onDisable is sent only to pair with an earlier onEnable.
                if (c->enableNotified_) {
                    c->enableNotified_ = false;
                    detail::guardedCall(c, "onDisable", [c] { c->onDisable(); });
                    if (!ref) break;
                }
                // Comes after onDisable, so routines started in that callback are stopped too, and
                // applies even to a behaviour that was not enabled.
                if (auto* b = detail::componentAs<Behaviour>(c)) Engine::current().stopRoutines(b);
            }
        }
    }
}

// Delivers the last callbacks for the object and then its subtree but frees nothing; a second call
// returns at once.
void GameObject::notifyDestroy() {
    if (destroyNotified_) return;
    destroyNotified_ = true;
    destroyQueued_ = true;
    notifying_ = true;  // a destroy-at-once from the calls below leaves the removal to this one
    activeInHierarchy_ = false;
    for (auto& c : components_) c->ownerActive_ = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_) continue;
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            detail::guardedCall(c, "onDisable", [c] { c->onDisable(); });
        }
        if (auto* b = dynamic_cast<Behaviour*>(c)) Engine::current().stopRoutines(b);
        // Set between the two callbacks: from here on, nested activation passes skip this
        // component.
        c->destroyed_ = true;
        // A component that never woke gets no onDestroy.
        if (c->awoken_) detail::guardedCall(c, "onDestroy", [c] { c->onDestroy(); });
    }
    // Callbacks may remove or destroy siblings, so the loop runs over a copy of Refs instead of
    // the live child list.
    std::vector<Ref<GameObject>> children;
    for (auto& child : transform_.children_) children.emplace_back(child.get());
    for (auto& child : children)
        if (child) child->notifyDestroy();
    notifying_ = false;
}

// Also true for descendants of an object whose notifyDestroy is still running.
bool GameObject::beingDestroyed() const {
    for (const GameObject* g = this; g; g = g->parentObject())
        if (g->notifying_) return true;
    return false;
}

void GameObject::destroy(GameObject* object, float delay) {
    if (!object) return;
    Engine::current().queueDestroy(object, delay);
}

void GameObject::destroy(Component* component) {
    if (!component) return;
    Engine::current().queueDestroy(component);
}

void GameObject::destroyImmediate(GameObject* object) {
    if (!object) return;
    Engine::current().destroyNow(object);
}

// The whole tree moves, whichever of its objects is passed.
void GameObject::dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform_.root()->gameObject();
    Scene* from = root->rootScene_;
    Scene& to = Engine::current().persistentScene();
    if (!from || from == &to) return;
    for (size_t i = 0; i < from->roots_.size(); ++i) {
        if (from->roots_[i].get() != root) continue;
        // Ownership is taken out before the erase, which would otherwise delete the object.
        auto moving = std::move(from->roots_[i]);
        from->roots_.erase(from->roots_.begin() + static_cast<long>(i));
        root->rootScene_ = &to;
        to.roots_.push_back(std::move(moving));
        root->refreshActivation(true);  // the persistent scene runs: it is live at once, even mid-build
        return;
    }
}

// Visits the active scene before the persistent one and stops as soon as fn returns false; roots
// appended meanwhile are visited too.
void GameObject::forEachRoot(const std::function<bool(GameObject&)>& fn) {
    Engine& e = Engine::current();
    for (Scene* scene : {e.activeScene(), &e.persistentScene()}) {
        if (!scene) continue;
        for (size_t i = 0; i < scene->roots_.size(); ++i)
            if (!fn(*scene->roots_[i])) return;
    }
}

GameObject* GameObject::find(std::string_view nameOrPath) {
    GameObject* found = nullptr;
    std::string_view path = nameOrPath;
    const bool fromRoot = !path.empty() && path.front() == '/';
    if (fromRoot) path.remove_prefix(1);
    if (fromRoot || path.find('/') != std::string_view::npos) {
        // "/A/B/C" gives root name "A" and rest "B/C"; "A/B" is also matched from a root, while a
        // name without slashes is searched for at any depth.
        auto slash = path.find('/');
        std::string_view rootName = path.substr(0, slash);
        // Without the npos check, slash + 1 would wrap to 0 and rest would be the whole path
        // again.
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        forEachRoot([&](GameObject& root) {
            if (root.name() != rootName || !root.activeInHierarchy()) return true;
            Transform* t = root.transform().find(rest);
            if (t && t->gameObject()->activeInHierarchy()) found = t->gameObject();
            // A root of the right name without a match doesn't end the search; a later root of the
            // same name may have it.
            return found == nullptr;
        });
        return found;
    }
    forEachRoot([&](GameObject& root) {
        root.visit(false, [&](GameObject& g) {
            if (g.name() == path) found = &g;
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    forEachRoot([&](GameObject& root) {
        root.visit(false, [&](GameObject& g) {
            if (g.tag_ == tag) found = &g;
            return found == nullptr;
        });
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    forEachRoot([&](GameObject& root) {
        root.visit(false, [&](GameObject& g) {
            if (g.tag_ == tag) out.push_back(&g);
            return true;
        });
        return true;
    });
    return out;
}

GameObject* instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* root = GameObject::create(prefab.name + "(Clone)", nullptr);
    // Built detached from the live tree, so that nothing wakes before the whole copy exists.
    root->suspended_ = true;
    // Turns the flags off, so attachComponent returns before awake while the prefab builds.
    root->refreshActivation(true);
    if (parent) root->transform().setParent(parent, false);
    try {
        if (prefab.build) prefab.build(*root);
    } catch (const std::exception& e) {
        // A failed build is only logged: the partly built copy is still activated and returned.
        Log::error("building '" + root->name() + "' failed: " + e.what());
    } catch (...) {
        Log::error("building '" + root->name() + "' failed: unknown error");
    }
    root->suspended_ = false;
    // The parent is read afresh, as its state decides whether the finished copy wakes now or
    // later.
    GameObject* p = root->parentObject();
    root->refreshActivation(p ? p->activeInHierarchy() : true);
    return root;
}

}  // namespace engine
