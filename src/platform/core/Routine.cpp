/*
 * Links nested routines into a chain and hands their waits to the engine. Awaiting a routine makes
 * it the leaf of the shared task and runs it at once; when it ends, its parent becomes the leaf
 * again and continues. A wait is scheduled for the task as a whole, and an exception finishes the
 * whole task.
 */
#include "platform/core/Routine.h"

#include <exception>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent && !p.failed) {
        // The leaf must be moved back before the parent runs, because the parent may suspend again
        // at once.
        if (p.task) p.task->leaf = p.parent;
        return p.parent;
    }
    // An outermost or failed routine resumes nobody, so control returns to whoever resumed the
    // chain.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    failed = true;
    if (task) task->finished = true;
    try {
        throw;
    } catch (const std::exception& e) {
        Log::error(std::string("routine stopped by an error: ") + e.what());
    } catch (...) {
        Log::error("routine stopped by an unknown error");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> awaiting) {
    promise_type& child = handle_.promise();
    child.parent = awaiting;
    // The child inherits the task, so a wait made at any depth reaches the same one.
    child.task = awaiting.promise().task;
    if (child.task) child.task->leaf = handle_;
    return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
    if (RoutineTask* task = h.promise().task) Engine::current().scheduleWait(task, std::move(wait));
}

WaitAwaiter seconds(double s) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::GameSeconds;
    // Holds the duration here, not yet an end time.
    w.until = s;
    return {std::move(w)};
}

WaitAwaiter realSeconds(double s) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = s;
    return {std::move(w)};
}

WaitAwaiter nextFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    return {std::move(w)};
}

WaitAwaiter endOfFrame() {
    RoutineWait w;
    w.kind = RoutineWait::Kind::EndOfFrame;
    return {std::move(w)};
}

// The condition is stored and called later, so whatever it captures by reference must outlive the
// wait.
WaitAwaiter until(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Until;
    w.condition = std::move(condition);
    return {std::move(w)};
}

}  // namespace engine
