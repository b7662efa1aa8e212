#pragma once

#include <optional>

#include "autoplay/Navigator.h"
#include "autoplay/Task.h"

namespace platform {
class Scene;
}

namespace autoplay {

class Driver;
class Senses;
struct Pose;

// Carries out one task: the walk there, the looks, the aim and the presses.
class TaskRunner {
public:
    void Start(Task task, float now);
    bool busy() const { return task_.has_value(); }
    const Task* task() const { return task_ ? &*task_ : nullptr; }
    // Walking is under way (a door in the way may interrupt it).
    bool walking() const { return task_ && phase_ == Phase::Walk; }
    // The point the walk heads for next; only while walking.
    std::optional<platform::Vector3> heading() const { return heading_; }

    // One frame of the task; how it ended once it has.
    std::optional<TaskEnd> Step(platform::Scene& scene, const Senses& senses, Driver& driver, float now);
    void Abandon() { task_.reset(); }

private:
    enum class Phase { Walk, Look, Aim, Settle };
    void Enter(Phase phase, float now);
    void Press(Driver& driver);
    // Presses as soon as the target is in reach and its use is offered; true once pressed.
    bool UseOnTheWay(platform::Scene& scene, const Pose& pose, Driver& driver);

    std::optional<Task> task_;
    Phase phase_ = Phase::Walk;
    Navigator navigator_;
    std::size_t look_ = 0;
    int pressesLeft_ = 0;
    float phaseStart_ = 0;
    float steadySince_ = -1;
    std::optional<platform::Vector3> heading_;
};

}  // namespace autoplay
