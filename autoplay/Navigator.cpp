#include "autoplay/Navigator.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMesh.h"

namespace autoplay {

namespace {

using platform::Vector3;

float Flat(Vector3 a, Vector3 b) {
    a.y = b.y = 0;
    return Vector3::Distance(a, b);
}

// The mesh lies a little under and around a body's position.
constexpr float kSnap = 2.5f;
// A corner counts as passed this near: cutting it would take the body off the
// way, into the edge of a stairwell or a door frame.
constexpr float kCornerReach = 0.15f;
// A body that sticks steps aside this long, in a direction of the generator's choosing.
constexpr float kSidestep = 0.6f;
// Ways go stale as doors open and close: plan again this often.
constexpr float kReplanEvery = 2.5f;
// Standing still this long while walking: plan again; this many times in a row: give up.
constexpr float kStuckAfter = 1.5f;
constexpr int kMostReplans = 6;

}  // namespace

void Navigator::SetGoal(Vector3 goal, float tolerance) {
    if (goal_ && Vector3::Distance(*goal_, goal) < 0.05f && tolerance_ == tolerance) return;
    goal_ = goal;
    tolerance_ = tolerance;
    corners_.clear();
    next_ = 0;
    arrived_ = gaveUp_ = false;
    replans_ = 0;
    plannedAt_ = -1e9f;
    lastProgressTime_ = -1;
}

void Navigator::Clear() {
    goal_.reset();
    corners_.clear();
    arrived_ = gaveUp_ = false;
}

void Navigator::Plan(Vector3 feet, float now) {
    partial_ = platform::NavMesh::CalculatePath(feet, *goal_, kSnap, corners_) != platform::NavMeshPathStatus::PathComplete;
    // The first corner is where the body already stands.
    next_ = corners_.size() > 1 ? 1 : 0;
    plannedAt_ = now;
}

std::optional<Vector3> Navigator::Next(Vector3 feet, float now) {
    if (!goal_ || arrived_ || gaveUp_) return std::nullopt;
    if (Flat(feet, *goal_) <= tolerance_ && std::abs(feet.y - goal_->y) < 1.5f) {
        arrived_ = true;
        return std::nullopt;
    }
    if (lastProgressTime_ < 0) {
        lastProgressAt_ = feet;
        lastProgressTime_ = now;
    }
    if (Vector3::Distance(feet, lastProgressAt_) > 0.4f) {
        lastProgressAt_ = feet;
        lastProgressTime_ = now;
        replans_ = 0;
    } else if (now - lastProgressTime_ > kStuckAfter) {
        if (++replans_ > kMostReplans) {
            gaveUp_ = true;
            return std::nullopt;
        }
        lastProgressTime_ = now;
        plannedAt_ = -1e9f;
        const float angle = platform::Random::Range(0.0f, 360.0f) * platform::Mathf::Deg2Rad;
        sidestep_ = Vector3{std::sin(angle), 0, std::cos(angle)};
        sidestepUntil_ = now + kSidestep;
    }
    if (now < sidestepUntil_) return feet + sidestep_;
    if (now - plannedAt_ > kReplanEvery || next_ >= corners_.size()) Plan(feet, now);
    while (next_ < corners_.size() && Flat(feet, corners_[next_]) < kCornerReach && next_ + 1 < corners_.size())
        ++next_;
    // At the end of a way that stops short of the goal: there is no getting nearer.
    if (partial_ && !corners_.empty() && next_ + 1 >= corners_.size() && Flat(feet, corners_.back()) < 0.3f) {
        gaveUp_ = true;
        return std::nullopt;
    }
    if (corners_.empty()) return *goal_;
    return corners_[next_];
}

}  // namespace autoplay
