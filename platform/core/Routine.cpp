/*
 * Supplies the ownership rules of a coroutine handle and the factories for what a sequence can
 * wait on. A factory only fills in a RoutineWait; co_await stores it in the promise, where
 * Scene::WaitOver tests it.
 */
#include "platform/core/Routine.h"

#include <exception>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

// Returning normally leads the coroutine to its final suspend, where Scene::StepRoutine finds it
// done and ends it.
void Routine::promise_type::unhandled_exception() {
    // A failing sequence ends; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Timed sequence failed: ") + e.what());
    } catch (...) {
        Log::Error("Timed sequence failed");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // A Routine that was never released still owns its frame, so it is freed before the new
        // one is taken.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

WaitAwaiter WaitForSeconds(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::GameSeconds;
    // The deadline is fixed when this is called, not when the sequence suspends.
    w.until = Engine::Current().time().gameTime() + seconds;
    return {std::move(w)};
}

WaitAwaiter WaitForSecondsRealtime(float seconds) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.until = Engine::Current().time().realTime() + seconds;
    return {std::move(w)};
}

WaitAwaiter NextFrame() { return {RoutineWait{}}; }

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.condition = std::move(condition);
    return {std::move(w)};
}

WaitAwaiter WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}

WaitAwaiter WaitForRoutine(RoutineHandle other) {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Routine;
    w.other = other;
    return {std::move(w)};
}

}  // namespace platform
