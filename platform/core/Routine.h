#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Coroutine.h"

namespace platform {

class Behaviour;

// Identifies one started timed sequence; a default handle names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// What a suspended sequence waits for before its next step.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Condition, Routine };
    Kind kind = Kind::NextFrame;
    double until = 0;                 // GameSeconds / RealSeconds: time to resume at
    std::function<bool()> condition;  // Condition: resume once it holds
    RoutineHandle other;              // Routine: resume once that one ended
};

// Return type of a timed sequence: `Routine Fade() { co_await WaitForSeconds(1); }`.
// It does nothing until handed to Behaviour::StartCoroutine.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Awaitables. Seconds are game time, which stands still at time scale 0;
// every wait lasts at least until the next frame.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

WaitAwaiter WaitForSeconds(float seconds);
WaitAwaiter WaitForSecondsRealtime(float seconds);
WaitAwaiter NextFrame();
WaitAwaiter WaitUntil(std::function<bool()> condition);
WaitAwaiter WaitWhile(std::function<bool()> condition);
// Waits until another sequence has ended (or was stopped).
WaitAwaiter WaitForRoutine(RoutineHandle other);

}  // namespace platform
