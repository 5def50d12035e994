#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/ComponentType.h"
#include "platform/core/Object.h"
#include "platform/core/Operation.h"
#include "platform/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;

// A named object-valued field of a component, for the console's `$Type.Field` targets.
struct ObjectField {
    std::string name;
    std::function<std::vector<GameObject*>()> objects;  // one entry, or the elements of an array field
};

// Something attached to a GameObject. Lifecycle, in engine order: awake (once, when its object is
// first active), onEnable / onDisable (on every activation change), start (once, before its first
// update), update and lateUpdate (every frame while active and enabled), onDestroy (once).
class Component : public Object {
public:
    // Attaches to the object that is adding this component (see GameObject::addComponent).
    Component();
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    bool enabled() const { return enabled_; }
    // Switches the component on or off; onEnable / onDisable run when its object is active.
    void setEnabled(bool on);
    // True while the component is enabled and its object is active in the hierarchy.
    bool isActiveAndEnabled() const { return enabled_ && ownerActive_ && !destroyed_; }
    bool started() const { return started_; }

    // The name its class registered (its kTypeName, e.g. "GameController"), which the console's
    // $Type targets and the logs use.
    std::string typeName() const;

    // Runs the named operation (an exception it throws is logged, not passed on); false when this
    // component has none of that name.
    bool callOperation(const std::string& name, const OpArg& arg = {});
    // True when this component has an operation of that name.
    bool hasOperation(std::string_view name) const;
    // The names of this component's operations, in name order.
    std::vector<std::string> operationNames() const;

    const std::vector<ObjectField>& objectFields() const { return objectFields_; }

    template <class T>
    T* getComponent() const;

protected:
    // Gives this component the operations declared once for its class T (buttons, delayed calls
    // and the console reach them by name). A derived class binds its own after its base's; a name
    // in the later set hides the same name in an earlier one. The set is shared, not copied.
    template <class T>
    void bindOperations(const ClassOperations<T>& set) {
        static_assert(std::is_base_of_v<Component, T>);
        bindOperationSet(set);
    }
    // Registers an operation of this one object (for one-off objects; a class declares its
    // operations once with bindOperations). It hides a class operation of the same name.
    void registerOperation(const std::string& name, OperationTable::Fn fn);
    // Registers a named object-valued field for the console.
    void registerObjectField(std::string name, std::function<std::vector<GameObject*>()> objects) {
        objectFields_.push_back({std::move(name), std::move(objects)});
    }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* owner_ = nullptr;
    std::string_view typeName_;  // registered by addComponent; static storage
    bool enabled_ = true;
    bool ownerActive_ = false;  // the owner's activeInHierarchy, kept here for the frame loop
    bool awoken_ = false;
    bool enableNotified_ = false;
    bool started_ = false;
    bool parked_ = false;  // not started and switched off: off the engine's start list until on
    bool destroyed_ = false;  // onDestroy has run or is pending removal
    bool destroyQueued_ = false;
    bool hasUpdate_ = true;  // false when the type keeps the empty update (set by addComponent)
    bool hasLateUpdate_ = true;
    size_t registryIndex_ = 0;
    size_t startIndex_ = 0;
    size_t updateIndex_ = 0;
    size_t lateUpdateIndex_ = 0;
    // Longest chain of classes, each with its own operation set, that one component can carry.
    static constexpr size_t kMaxOperationSets = 4;
    void bindOperationSet(const OperationSet& set);
    std::array<const OperationSet*, kMaxOperationSets> operationSets_{};  // in binding order
    std::unique_ptr<OperationTable> ownOperations_;                       // made on first use
    std::vector<ObjectField> objectFields_;
};

namespace detail {
// False only when T is known to keep Component's empty update (an inaccessible or overloaded
// name counts as an override).
template <class T>
constexpr bool overridesUpdate() {
    if constexpr (requires { &T::update; })
        return !std::is_same_v<decltype(&T::update), void (Component::*)()>;
    else
        return true;
}
template <class T>
constexpr bool overridesLateUpdate() {
    if constexpr (requires { &T::lateUpdate; })
        return !std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>;
    else
        return true;
}

// Logs the exception in flight as a failed lifecycle call `what` of `c`.
void logCallbackFailure(const Component* c, const char* what) noexcept;

// Runs one engine call into a component; an exception it throws is logged and goes no further.
template <class Fn>
inline void guardedCall(const Component* c, const char* what, Fn&& fn) noexcept {
    try {
        fn();
    } catch (...) {
        logCallbackFailure(c, what);
    }
}
}  // namespace detail

// A component with timed routines and delayed named calls.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    // Runs `routine` at once up to its first wait and returns its id; logs and returns an empty id
    // when this behaviour's object is inactive.
    RoutineId startRoutine(Routine routine);
    // Stops one routine of this behaviour; an unknown or finished id is ignored.
    void stopRoutine(RoutineId id);
    // Stops every routine of this behaviour.
    void stopAllRoutines();
    // Number of routines of this behaviour that are still running.
    int runningRoutines() const;

    // Runs the named operation after `delay` seconds of game time, unless this component is gone.
    void invoke(const std::string& operation, float delay, OpArg arg = {});
    // As invoke, then again every `interval` seconds.
    void invokeRepeating(const std::string& operation, float delay, float interval);
    // Cancels pending delayed calls of this component (all of them when `operation` is empty).
    void cancelInvoke(const std::string& operation = "");
    // True while a delayed call of `operation` (any, when empty) is pending.
    bool isInvoking(const std::string& operation = "") const;
};

}  // namespace engine
