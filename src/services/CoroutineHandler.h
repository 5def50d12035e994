#pragma once
#include <functional>

#include "platform/core/Routine.h"
#include "services/Singleton.h"

// A persistent host that runs routines and delayed actions for code without a scene object of its
// own. Everything runs on the host's frame ticks and stops if the host is destroyed.
class CoroutineHandler : public Singleton<CoroutineHandler> {
public:
    static constexpr engine::TypeName<CoroutineHandler> kTypeName{"CoroutineHandler"};

    // Starts `routine` on the host (creating the host when there is none) and returns its id.
    static engine::RoutineId StartStaticCoroutine(engine::Routine routine);
    // Starts `routine` on this host and returns its id.
    engine::RoutineId Start_Coroutine(engine::Routine routine);

    // Runs `action` once after `seconds` of real time when `realTime`, else of game time (which
    // halts while the game is paused). Returns the id of the routine that waits.
    static engine::RoutineId afterWait(std::function<void()> action, float seconds, bool realTime = false);
    // Runs `action` once, on the first frame tick from the next one on where `condition` is true.
    // A condition that throws is logged and drops the action.
    static engine::RoutineId afterWait(std::function<void()> action, std::function<bool()> condition);

    // The routines behind the two afterWait.
    static engine::Routine AfterWaitCoroutine(std::function<void()> action, float seconds, bool realTime);
    static engine::Routine AfterWaitCoroutine(std::function<void()> action, std::function<bool()> condition);
};
