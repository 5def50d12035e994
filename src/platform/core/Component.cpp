#include "platform/core/Component.h"

#include <exception>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace engine {

Component::Component() : owner_(detail::constructingOwner()) {}

Component::~Component() {
    if (Engine::exists()) Engine::current().unregisterComponent(this);
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!owner_ || destroyed_ || !owner_->activeInHierarchy()) return;
    if (on) {
        if (!awoken_) {
            Ref<Component> alive(this);
            awoken_ = true;
            detail::guardedCall(this, "awake", [this] { awake(); });
            if (!alive) return;
        }
        if (enabled_ && !enableNotified_ && owner_->activeInHierarchy()) {
            enableNotified_ = true;
            detail::guardedCall(this, "onEnable", [this] { onEnable(); });
        }
    } else if (enableNotified_) {
        enableNotified_ = false;
        detail::guardedCall(this, "onDisable", [this] { onDisable(); });
    }
}

std::string Component::typeName() const {
    return shortTypeName(typeid(*this));
}

void detail::logCallbackFailure(const Component* c, const char* what) noexcept {
    try {
        std::string where = std::string(what) + " of " + (c ? c->typeName() : std::string("?"));
        if (c && c->gameObject()) where += " on '" + c->gameObject()->name() + "'";
        try {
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
    Engine::current().invoke(this, operation, delay, -1, std::move(arg));
}
void Behaviour::invokeRepeating(const std::string& operation, float delay, float interval) {
    Engine::current().invoke(this, operation, delay, interval > 0 ? interval : 0.0001, {});
}
void Behaviour::cancelInvoke(const std::string& operation) {
    Engine::current().cancelInvoke(this, operation);
}
bool Behaviour::isInvoking(const std::string& operation) const {
    return Engine::current().isInvoking(this, operation);
}

}  // namespace engine
