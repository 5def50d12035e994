#pragma once
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Operation.h"

namespace engine {

// A call bound in the scene: run `operation` of `target`'s operation table with `arg`.
struct BoundCall {
    Ref<Component> target;
    std::string operation;
    OpArg arg;
};

namespace detail {
// Runs one bound call; a target that is gone or lacks the operation gets a log line.
void runBoundCall(const BoundCall& call, const std::string& eventName);
}  // namespace detail

// A widget's event: the calls bound in the scene (run first, in order) and listeners added by
// code. A failing call or listener is logged and the rest still run.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    explicit UiEvent(std::string name = "event") : name_(name), listeners_(std::move(name)) {}

    // Binds a named operation of `target` (with an optional argument) to this event.
    void addCall(Component* target, std::string operation, OpArg arg = {}) {
        calls_.push_back({Ref<Component>(target), std::move(operation), std::move(arg)});
    }
    const std::vector<BoundCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

    // Adds a code listener and returns its id for removeListener.
    int addListener(Listener fn) { return listeners_.add(std::move(fn)); }
    void removeListener(int id) { listeners_.remove(id); }
    // Removes the code listeners; the bound calls stay.
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Runs the bound calls, then the listeners present when it started.
    void invoke(Args... args) {
        std::vector<BoundCall> calls = calls_;
        for (const BoundCall& c : calls) detail::runBoundCall(c, name_);
        listeners_.invoke(args...);
    }

private:
    std::string name_;
    std::vector<BoundCall> calls_;
    CallbackList<Args...> listeners_;
};

}  // namespace engine
