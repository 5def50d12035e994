/*
 * Implements a component's named operations, its on/off switch and the timed work of behaviours.
 * An operation is looked up by name, first among those of the single object and then in the sets
 * shared per class, and a failure inside it ends in the log. Switching on or off drives awake,
 * onEnable and onDisable through guarded calls, with flags that keep the last two paired. Routines
 * and delayed calls are forwarded to the current engine, which holds them under the behaviour's
 * address.
 */
#include "platform/core/Component.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace engine {

Component::Component() : owner_(detail::constructingOwner()), typeName_(detail::constructingTypeName()) {}

Component::~Component() {
    if (Engine::exists()) Engine::current().unregisterComponent(this);
}

void Component::bindOperationSet(const OperationSet& set) {
    // Slots fill from the front, so the first empty one ends the search; binding the same set
    // twice changes nothing.
    for (const OperationSet*& slot : operationSets_) {
        if (slot == &set) return;
        if (!slot) {
            slot = &set;
            return;
        }
    }
    Log::error("component " + typeName() + " binds more than " + std::to_string(kMaxOperationSets) +
               " operation sets; the last is left out");
}

void Component::registerOperation(const std::string& name, OperationTable::Fn fn) {
    if (!ownOperations_) ownOperations_ = std::make_unique<OperationTable>();
    ownOperations_->add(name, std::move(fn));
}

bool Component::callOperation(const std::string& name, const OpArg& arg) {
    const OperationTable::Fn* own = ownOperations_ ? ownOperations_->find(name) : nullptr;
    const OperationSet::Entry* entry = nullptr;
    // Walks from the last bound set back, so that a derived class's operation hides its base's,
    // and stops at once when the object has its own.
    for (auto it = operationSets_.rbegin(); !own && !entry && it != operationSets_.rend(); ++it)
        if (*it) entry = (*it)->find(name);
    if (!own && !entry) return false;
    try {
        if (own)
            (*own)(arg);
        else
            entry->call(*this, arg);
    } catch (...) {
        logOperationFailure(name);
    }
    // True means the name was found, even when the operation threw.
    return true;
}

bool Component::hasOperation(std::string_view name) const {
    if (ownOperations_ && ownOperations_->find(name)) return true;
    for (const OperationSet* set : operationSets_)
        if (set && set->find(name)) return true;
    return false;
}

std::vector<std::string> Component::operationNames() const {
    std::vector<std::string> names;
    if (ownOperations_)
        for (const auto& [name, fn] : ownOperations_->all()) names.push_back(name);
    for (const OperationSet* set : operationSets_)
        if (set)
            for (const auto& entry : set->entries()) names.push_back(entry.name);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    GameObject::noteStructureChange();
    // On an inactive object only the flag changes here; no callback runs.
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (on) {
        if (!awoken_) {
            // awake may destroy this component, so the reference is checked before a member is
            // read again.
            Ref<Component> alive(this);
            awoken_ = true;
            detail::guardedCall(this, "awake", [this] { awake(); });
            if (!alive) return;
        }
        // Tested afresh because awake may have changed it: if awake calls setEnabled(false),
        // enabled_ is now false and onEnable must not run.
        if (enabled_ && !enableNotified_ && owner_->activeInHierarchy()) {
            Engine::current().unparkStart(this);
            // Set before the call, so that an onEnable which switches the component off again
            // still gets its onDisable.
            enableNotified_ = true;
            detail::guardedCall(this, "onEnable", [this] { onEnable(); });
        }
    } else if (enableNotified_) {
        enableNotified_ = false;
        detail::guardedCall(this, "onDisable", [this] { onDisable(); });
    }
}

std::string Component::typeName() const {
    return typeName_.empty() ? shortTypeName(typeid(*this)) : std::string(typeName_);
}

void detail::logCallbackFailure(const Component* c, const char* what) noexcept {
    try {
        std::string where = std::string(what) + " of " + (c ? c->typeName() : std::string("?"));
        if (c && c->gameObject()) where += " on '" + c->gameObject()->name() + "'";
        try {
            // Rethrows the exception in flight to learn its type, so this must be called from
            // inside a catch block; with no exception in flight the program terminates.
            throw;
        } catch (const std::exception& e) {
            Log::error(where + " failed: " + e.what());
        } catch (...) {
            Log::error(where + " failed: unknown error");
        }
    } catch (...) {
    }
}

Behaviour::~Behaviour() {
    if (Engine::exists()) {
        Engine::current().stopRoutines(this);
        Engine::current().cancelInvoke(this, "");
    }
}

RoutineId Behaviour::startRoutine(Routine routine) {
    return Engine::current().startRoutine(this, std::move(routine));
}
void Behaviour::stopRoutine(RoutineId id) {
    Engine::current().stopRoutine(this, id);
}
void Behaviour::stopAllRoutines() {
    Engine::current().stopRoutines(this);
}
int Behaviour::runningRoutines() const {
    return Engine::current().runningRoutines(this);
}

void Behaviour::invoke(const std::string& operation, float delay, OpArg arg) {
    // An interval of -1 marks a single call: the engine repeats a call only when its interval is 0
    // or more.
    Engine::current().invoke(this, operation, delay, -1, std::move(arg));
}
void Behaviour::invokeRepeating(const std::string& operation, float delay, float interval) {
    // A zero or negative interval becomes 0.0001, as a negative one would mean a single call. The
    // engine makes at most one call per entry and frame, so such a call repeats about once a
    // frame.
    Engine::current().invoke(this, operation, delay, interval > 0 ? interval : 0.0001, {});
}
void Behaviour::cancelInvoke(const std::string& operation) {
    Engine::current().cancelInvoke(this, operation);
}
bool Behaviour::isInvoking(const std::string& operation) const {
    return Engine::current().isInvoking(this, operation);
}

}  // namespace engine
