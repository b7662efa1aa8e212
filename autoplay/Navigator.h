#pragma once

#include <optional>
#include <vector>

#include "platform/core/Vector3.h"

namespace autoplay {

// Finds the way to a goal over the walkable mesh and says, step by step,
// which point to walk to next. A body that stops getting anywhere asks for a
// fresh way; one that cannot get nearer for long gives up.
class Navigator {
public:
    // Starts a new way unless the goal is the current one.
    void SetGoal(platform::Vector3 goal, float tolerance);
    void Clear();
    bool hasGoal() const { return goal_.has_value(); }

    // The point to head for from `feet`, or nothing once there (or stuck for good).
    std::optional<platform::Vector3> Next(platform::Vector3 feet, float now);
    bool arrived() const { return arrived_; }
    bool gaveUp() const { return gaveUp_; }

private:
    void Plan(platform::Vector3 feet, float now);

    std::optional<platform::Vector3> goal_;
    float tolerance_ = 0.4f;
    std::vector<platform::Vector3> corners_;
    std::size_t next_ = 0;
    bool partial_ = false;
    bool arrived_ = false;
    bool gaveUp_ = false;
    float plannedAt_ = 0;
    // Progress: where the body was when it last got noticeably nearer.
    platform::Vector3 lastProgressAt_;
    float lastProgressTime_ = 0;
    int replans_ = 0;
    platform::Vector3 sidestep_;
    float sidestepUntil_ = -1;
};

}  // namespace autoplay
