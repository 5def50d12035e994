#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace engine {

class Scene;

namespace detail {
// The object whose addComponent is constructing a component right now.
GameObject*& constructingOwner();
// The registered type name of the component that addComponent is constructing right now.
std::string_view& constructingTypeName();
}  // namespace detail

// A scene object: a name, a tag, an active flag, a transform with ordered children, and
// components by type. The scene owns its root objects; an object owns its children and components.
class GameObject : public Object {
public:
    // Creates an active object under `parent`, or as the last root of the scene being built (the
    // active scene outside a build).
    static GameObject* create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // True when this object and all its ancestors are active (and its scene is running).
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Sets the own active flag; components below get awake / onEnable / onDisable as it changes.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;
    // True once destroy() has been called (the object stays in place until the frame ends).
    bool isDestroying() const { return destroyQueued_; }

    // Adds a new component; on a running active object it wakes and enables at once.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
#ifndef CASTAWAY_UNNAMED_COMPONENTS
        static_assert(detail::DeclaresTypeName<T>,
                      "a component class declares its own name: static constexpr TypeName<T> kTypeName{...}");
#endif
        GameObject*& slot = detail::constructingOwner();
        std::string_view& nameSlot = detail::constructingTypeName();
        GameObject* previous = slot;
        std::string_view previousName = nameSlot;
        slot = this;
        nameSlot = componentTypeName<T>();
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        slot = previous;
        nameSlot = previousName;
        component->hasUpdate_ = detail::overridesUpdate<T>();
        component->hasLateUpdate_ = detail::overridesLateUpdate<T>();
        T* raw = component.get();
        attachComponent(std::move(component));
        return raw;
    }
    // The first component of type T (or derived from it), nullptr if none.
    template <class T>
    T* getComponent() const {
        for (auto& c : components_) {
            if (c->destroyed_) continue;
            if (T* t = detail::componentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        forEachComponent<T>([&](T* t) { out.push_back(t); });
        return out;
    }
    // Calls fn(T*) on each component of type T in order, as getComponents lists them, without
    // making the list.
    template <class T, class Fn>
    void forEachComponent(Fn&& fn) const {
        for (auto& c : components_) {
            if (c->destroyed_) continue;
            if (T* t = detail::componentAs<T>(c.get())) fn(t);
        }
    }
    // Depth-first from this object; inactive objects only with includeInactive.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        visit(includeInactive, [&](GameObject& g) {
            if (!found) found = g.getComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        visit(includeInactive, [&](GameObject& g) {
            for (T* t : g.getComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    // This object's component of type T, else the nearest ancestor's.
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parentObject())
            if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }
    GameObject* parentObject() const;

    // Depth-first walk of this object and its descendants (skipping inactive subtrees unless
    // includeInactive); `fn` returns false to stop the walk. Returns false if stopped.
    template <class Fn>
    bool visit(bool includeInactive, Fn&& fn) const {
        GameObject& self = const_cast<GameObject&>(*this);
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!fn(self)) return false;
        for (size_t i = 0; i < transform_.children_.size(); ++i)
            if (!transform_.children_[i]->visit(includeInactive, fn)) return false;
        return true;
    }

    // Destroys the object and its subtree at the end of the frame (after `delay` seconds of game
    // time when given); until then it stays where it is.
    static void destroy(GameObject* object, float delay = 0);
    static void destroy(Component* component);
    // Destroys at once (onDisable / onDestroy run now and the object leaves its parent).
    static void destroyImmediate(GameObject* object);
    // Keeps a root object (or the root above it) alive across scene loads; it is live at once, also
    // when marked while a scene is being built.
    static void dontDestroyOnLoad(GameObject* object);

    // A number that changes whenever any object or component anywhere is made or destroyed, an
    // object becomes active or inactive, gets a new parent or a new place among its siblings, or a
    // component is enabled or disabled: equal numbers mean the same tree, switched on as it was.
    static uint64_t structureVersion();
    // Counts a change of the tree that the numbers structureVersion is made of miss (for the core).
    static void noteStructureChange();

    // The first active object with that name ("a/b/c" is a path from a root), nullptr if none.
    static GameObject* find(std::string_view nameOrPath);
    // The first active object with that tag, nullptr if none.
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);
    // The first component of type T in the loaded scenes (active objects only unless asked).
    template <class T>
    static T* findObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        forEachRoot([&](GameObject& root) {
            if (!found) found = root.getComponentInChildren<T>(includeInactive);
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> findObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        forEachRoot([&](GameObject& root) {
            for (T* t : root.getComponentsInChildren<T>(includeInactive)) out.push_back(t);
            return true;
        });
        return out;
    }
    // Calls fn on each root of the active scene, then of the persistent scene; stops on false.
    static void forEachRoot(const std::function<bool(GameObject&)>& fn);

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend GameObject* instantiate(const struct Prefab&, Transform*);
    explicit GameObject(std::string name);
    void attachComponent(std::unique_ptr<Component> component);
    // Recomputes the active flags of this subtree first, then runs the lifecycle calls of the
    // objects whose flag changed, so that every call sees the whole subtree in its new state.
    void refreshActivation(bool parentActive);
    void collectActivation(bool parentActive, std::vector<Ref<GameObject>>& changed);
    // Runs the lifecycle calls of the objects in changed[first...] as the list stands now.
    static void notifyActivation(const std::vector<Ref<GameObject>>& changed, size_t first = 0);
    void notifyDestroy();
    // True while this object or an ancestor runs its onDisable / onDestroy calls.
    bool beingDestroyed() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    bool destroyNotified_ = false;
    bool notifying_ = false;
    bool suspended_ = false;      // being built from a template: counts as inactive until done
    Scene* rootScene_ = nullptr;  // set on root objects only
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return owner_ ? owner_->getComponent<T>() : nullptr;
}

}  // namespace engine
