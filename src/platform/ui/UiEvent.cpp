/*
 * Turns failures during event handling into log lines, so that one broken call does not end the
 * dispatch that made it.
 */
#include "platform/ui/UiEvent.h"

#include "platform/core/GameObject.h"
#include "platform/ui/EventDispatch.h"

namespace engine {
namespace detail {

void runBoundCall(const BoundCall& call, const std::string& eventName) {
    Component* target = call.target.get();
    // The reference can go empty after binding, so the target is looked up again on each run.
    if (!target) {
        Log::warning(eventName + ": the target of '" + call.operation + "' is gone");
        return;
    }
    try {
        // A false result means the target has no such operation; exceptions from the operation
        // itself land in the handlers below.
        if (!target->callOperation(call.operation, call.arg))
            Log::error(eventName + ": " + target->typeName() + " on '" + target->gameObject()->name() +
                       "' has no operation '" + call.operation + "'");
    } catch (const std::exception& e) {
        Log::error(eventName + ": " + call.operation + " failed: " + e.what());
    } catch (...) {
        Log::error(eventName + ": " + call.operation + " failed");
    }
}

}  // namespace detail

namespace events::detail {
// A null target is logged as "?".
void logHandlerFailure(const GameObject* target, const char* what) {
    Log::error("pointer event on '" + (target ? target->name() : std::string("?")) + "' failed: " + what);
}
}  // namespace events::detail

}  // namespace engine
