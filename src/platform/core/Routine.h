#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
struct RoutineTask;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    double until = 0;         // game or real time at which a seconds-wait ends
    uint64_t setInFrame = 0;  // frame in which the wait began (a wait never ends in that frame)
    std::function<bool()> condition;
};

// A timed routine: a C++20 coroutine run by the engine between frames. Write routines as member
// functions of a behaviour and start them with Behaviour::startRoutine; a routine may co_await the
// waits below, or another Routine (which then runs to its end first).
class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<promise_type> parent;
        bool failed = false;  // ended by an exception: the awaiting routines end with it

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the coroutine frame (the engine takes it when the routine starts).
    Handle release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> awaiting);
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Awaitable that suspends the routine with a given wait.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Waits `s` seconds of game time (halted while the time scale is 0).
WaitAwaiter seconds(double s);
// Waits `s` seconds of real time (goes on while the game is paused).
WaitAwaiter realSeconds(double s);
// Resumes in the routine step of the next frame.
WaitAwaiter nextFrame();
// Resumes at the end of the current frame, before destroyed objects are removed.
WaitAwaiter endOfFrame();
// Resumes in the first routine step (from the next frame on) in which `condition` returns true.
WaitAwaiter until(std::function<bool()> condition);

// Identifies a started routine, so that it can be stopped.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

}  // namespace engine
