/*
 * Starts routines on the shared host and builds the delayed actions as coroutines. The static
 * entry points go through Instance(), which finds or creates the host, and then through
 * Start_Coroutine. Each afterWait overload wraps its action in a matching coroutine that suspends
 * first and runs the action afterwards.
 */
#include "services/CoroutineHandler.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

engine::RoutineId CoroutineHandler::StartStaticCoroutine(engine::Routine routine) {
    return Instance()->Start_Coroutine(std::move(routine));
}

engine::RoutineId CoroutineHandler::Start_Coroutine(engine::Routine routine) {
    return startRoutine(std::move(routine));
}

engine::RoutineId CoroutineHandler::afterWait(std::function<void()> action, float seconds, bool realTime) {
    return StartStaticCoroutine(AfterWaitCoroutine(std::move(action), seconds, realTime));
}

engine::RoutineId CoroutineHandler::afterWait(std::function<void()> action, std::function<bool()> condition) {
    return StartStaticCoroutine(AfterWaitCoroutine(std::move(action), std::move(condition)));
}

// The action is taken by value so the coroutine frame owns it; a reference could dangle once
// afterWait has returned.
engine::Routine CoroutineHandler::AfterWaitCoroutine(std::function<void()> action, float seconds,
                                                     bool realTime) {
    if (realTime)
        co_await engine::realSeconds(seconds);
    else
        co_await engine::seconds(seconds);
    // Calling an empty std::function would throw, so a missing action just ends the routine.
    if (action) action();
}

engine::Routine CoroutineHandler::AfterWaitCoroutine(std::function<void()> action,
                                                     std::function<bool()> condition) {
    // The wait is built outside the co_await: GCC 12 frees lambda captures of a co_await operand
    // too early.
    bool failed = false;
    // Capturing `failed` by reference works because it lives in the coroutine frame, which
    // persists while the wait is suspended.
    auto wait = engine::until([condition = std::move(condition), &failed]() {
        // A missing condition counts as met, so the action still runs.
        if (!condition) return true;
        try {
            return condition();
        } catch (const std::exception& e) {
            engine::Log::error(std::string("afterWait: the condition failed: ") + e.what());
        } catch (...) {
            engine::Log::error("afterWait: the condition failed");
        }
        // Returning true ends the wait after an exception, while the flag keeps the action from
        // running.
        failed = true;
        return true;
    });
    co_await wait;
    if (!failed && action) action();
}
