/*
 * Carries one task at a time through walking, looking, aiming and settling, a little on each Step.
 * Start must come first; Step then returns nothing while the work goes on and the task's end once,
 * after which it idles until the next Start. The phases share one start time and one steady time,
 * which Enter resets, so each timeout and hold is counted from the latest entry. The navigator
 * picks the points to walk to, and the driver receives the walking, looking and pressing.
 */
#include "autoplay/TaskRunner.h"

#include "autoplay/Driver.h"
#include "autoplay/Senses.h"

namespace autoplay {

namespace {

// A look counts once the view holds within this many degrees for a moment.
constexpr float kLookedWithin = 3;
constexpr float kLookHold = 0.3f;
// An aim must be finer: the use rays are thin.
constexpr float kAimedWithin = 1.0f;
constexpr float kAimHold = 0.1f;
// Covers the whole wait in the aiming phase, for the prompt as well as for the aim.
constexpr float kAimTimeout = 3;
// No walk in the house takes this long: the way must be barred.
constexpr float kWalkTimeout = 40;
// On the run, the aim turns to the target from this near; the use rays reach a little further.
constexpr float kOnTheRunWithin = 3.5f;
constexpr float kOnTheRunAimedWithin = 3;

}  // namespace

// Replaces any task still running, without reporting an end for it.
void TaskRunner::Start(Task task, float now) {
    task_ = std::move(task);
    // SetGoal ignores a goal equal to the current one and would leave its arrived or given-up
    // state standing; clearing first makes the same stand count as a new walk.
    navigator_.Clear();
    navigator_.SetGoal(task_->stand, task_->tolerance);
    phase_ = Phase::Walk;
    look_ = 0;
    // Zero when there is nothing to press; the task is then only a walk, its looks and a settle.
    pressesLeft_ = task_->press || task_->click ? task_->presses : 0;
    steadySince_ = -1;
    phaseStart_ = now;
    heading_.reset();
}

// Needs a task with a click or a key; the click wins if both are set.
void TaskRunner::Press(Driver& driver) {
    if (task_->click) driver.Click();
    else driver.Tap(*task_->press);
}

// True only when a press went out. The view turns to the target as soon as it is within range,
// even if the press must wait, and no steady hold is asked for. A task without an aim gets false
// here and presses at its stand instead.
bool TaskRunner::UseOnTheWay(platform::Scene& scene, const Pose& pose, Driver& driver) {
    std::optional<platform::Vector3> target = task_->aim ? task_->aim() : std::nullopt;
    if (!target || platform::Vector3::Distance(pose.eye, *target) > kOnTheRunWithin) return false;
    driver.LookAt(*target);
    if (Driver::AimError(pose, *target) > kOnTheRunAimedWithin) return false;
    if (!task_->prompt.empty() && !Senses::OnScreen(scene, task_->prompt)) return false;
    Press(driver);
    --pressesLeft_;
    return true;
}

// Entering the current phase again is meaningful: it restarts the clocks for the next look or
// press.
void TaskRunner::Enter(Phase phase, float now) {
    phase_ = phase;
    phaseStart_ = now;
    steadySince_ = -1;
}

std::optional<TaskEnd> TaskRunner::Step(platform::Scene& scene, const Senses& senses, Driver& driver, float now) {
    heading_.reset();
    if (!task_) return std::nullopt;
    const Pose& pose = senses.pose();
    auto finish = [&](TaskEnd end) {
        task_.reset();
        return end;
    };
    switch (phase_) {
        case Phase::Walk: {
            heading_ = navigator_.Next(pose.feet, now);
            // Read after Next, which is what sets both the given-up and the arrived state.
            if (navigator_.gaveUp() || now - phaseStart_ > kWalkTimeout) return finish(TaskEnd::Unreached);
            if (navigator_.arrived()) {
                Enter(Phase::Look, now);
                return std::nullopt;
            }
            if (heading_) driver.WalkTo(*heading_);
            // A press on the way skips the looks and the rest of the walk, so a task with one
            // press can end as Done without reaching its stand.
            if (task_->onTheRun && pressesLeft_ > 0 && UseOnTheWay(scene, pose, driver)) Enter(Phase::Settle, now);
            return std::nullopt;
        }
        case Phase::Look: {
            if (look_ >= task_->looks.size()) {
                Enter(Phase::Aim, now);
                return std::nullopt;
            }
            const platform::Vector3 point = task_->looks[look_];
            driver.LookAt(point);
            const bool steady = Driver::AimError(pose, point) < kLookedWithin;
            if (steady && steadySince_ < 0) steadySince_ = now;
            if (!steady) steadySince_ = -1;
            // A look that cannot come round (a wall, a low ceiling) is given up after a while too.
            if ((steadySince_ >= 0 && now - steadySince_ >= kLookHold) || now - phaseStart_ > 2) {
                ++look_;
                // Gives each point its own two seconds; three points that never come into line
                // take about six in all.
                Enter(Phase::Look, now);
            }
            return std::nullopt;
        }
        case Phase::Aim: {
            if (!task_->press && !task_->click) {
                Enter(Phase::Settle, now);
                return std::nullopt;
            }
            std::optional<platform::Vector3> target = task_->aim ? task_->aim() : std::nullopt;
            // An aim that yields nothing means the target is gone, and the task fails; a task with
            // no aim at all goes on and presses wherever the view points.
            if (task_->aim && !target) return finish(TaskEnd::AimFailed);
            if (target) driver.LookAt(*target);
            const bool aimed = !target || Driver::AimError(pose, *target) < kAimedWithin;
            const bool offered = task_->prompt.empty() || Senses::OnScreen(scene, task_->prompt);
            if (aimed && offered) {
                if (steadySince_ < 0) steadySince_ = now;
                // Aim and prompt must hold together: steady from 10.0, the press goes out on the
                // first step at or after 10.1. Losing either starts the count again.
                if (now - steadySince_ >= kAimHold) {
                    Press(driver);
                    --pressesLeft_;
                    Enter(Phase::Settle, now);
                }
            } else {
                steadySince_ = -1;
            }
            // Cannot fire on the step that pressed, since Enter has just set the phase start to
            // now.
            if (now - phaseStart_ > kAimTimeout) return finish(TaskEnd::AimFailed);
            return std::nullopt;
        }
        case Phase::Settle: {
            if (now - phaseStart_ < task_->settle) {
                if (std::optional<platform::Vector3> target = task_->aim ? task_->aim() : std::nullopt)
                    driver.LookAt(*target);
                return std::nullopt;
            }
            // Later presses repeat from here without checking aim or prompt again. With three
            // presses and a settle of 0.6, they fall at about 0, 0.6 and 1.2 seconds, and the task
            // ends at 1.8.
            if (pressesLeft_ > 0) {
                // Keep the aim between presses: a fight's target moves.
                if (std::optional<platform::Vector3> target = task_->aim ? task_->aim() : std::nullopt)
                    driver.LookAt(*target);
                Press(driver);
                --pressesLeft_;
                Enter(Phase::Settle, now);
                return std::nullopt;
            }
            // Done says the presses were sent and the wait is over, not that they had any effect.
            return finish(TaskEnd::Done);
        }
    }
    return std::nullopt;
}

}  // namespace autoplay
