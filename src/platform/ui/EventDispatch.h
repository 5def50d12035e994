#pragma once
#include <exception>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace engine::events {

namespace detail {
void logHandlerFailure(const GameObject* target, const char* what);
}

// True when `object` has an enabled component implementing I.
template <class I>
bool hasHandler(const GameObject* object) {
    if (!object) return false;
    for (auto& c : object->components())
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// Calls fn(handler) on each enabled component of `object` implementing I; a failing handler is
// logged and the others still run. Returns whether any handler ran.
template <class I, class Fn>
bool execute(GameObject* object, Fn&& fn) {
    if (!object) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : object->components())
        if (dynamic_cast<I*>(c.get())) targets.emplace_back(c.get());
    bool any = false;
    for (auto& ref : targets) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        any = true;
        try {
            fn(*dynamic_cast<I*>(c));
        } catch (const std::exception& e) {
            detail::logHandlerFailure(object, e.what());
        } catch (...) {
            detail::logHandlerFailure(object, "unknown error");
        }
    }
    return any;
}

// The object at or above `object` that handles I, nullptr when none.
template <class I>
GameObject* handlerOf(GameObject* object) {
    for (GameObject* g = object; g; g = g->parentObject())
        if (hasHandler<I>(g)) return g;
    return nullptr;
}

// Sends to the nearest object at or above `object` that handles I; returns that object or nullptr.
template <class I, class Fn>
GameObject* executeHierarchy(GameObject* object, Fn&& fn) {
    GameObject* target = handlerOf<I>(object);
    if (target) execute<I>(target, fn);
    return target;
}

}  // namespace engine::events
