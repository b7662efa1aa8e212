#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/navigation/NavMeshPathStatus.h"

namespace platform {

class NavigationSystem;

// Moves its object over the walkable mesh towards a destination. Path
// searches run in the navigation step after the frame that asked for them,
// so pathPending() reads true from SetDestination until the next frame's
// navigation step has found the path.
class NavMeshAgent : public Behaviour {
public:
    // Tuning read by every navigation step.
    float speed = 3.5f;          // metres per second
    float acceleration = 8.0f;   // metres per second squared
    float angularSpeed = 120.0f; // degrees per second, when updateRotation
    float stoppingDistance = 0.0f;
    bool autoBraking = true;     // slow down before the end of the path
    bool updatePosition = true;  // write the agent's position to the object
    bool updateRotation = true;  // turn the object to face its motion
    float radius = 0.3f;
    float height = 1.9f;

    // Asks for a path to `target`. False, with pathStatus() invalid, when the
    // agent is off the mesh or switched off, or no walkable point lies near
    // the target.
    bool SetDestination(Vector3 target);
    Vector3 destination() const { return destination_; }
    // Drops the path; the agent stops where it stands.
    void ResetPath();

    // A stopped agent stands still and keeps its path.
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped) { stopped_ = stopped; }

    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const { return status_; }
    // Along the path to its end (0 without a path).
    float remainingDistance() const;
    // The motion of the last navigation step, climbing and descending included.
    Vector3 velocity() const;

    // Moves the agent to the nearest mesh point near `position` and drops its
    // path. False when no mesh point is near.
    bool Warp(Vector3 position);
    bool isOnNavMesh() const;

    void ExposeFields(FieldSink& sink) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;
    // Navigation-step work, before and after the crowd moves.
    void PrepareStep();
    void FinishStep(float dt);
    // The crowd was built or dropped.
    void Place();
    void Detach();
    void Replan();
    void Plan();
    void Hold(bool hold);
    float DistanceToEnd() const;
    float DistanceAtLeast() const;
    // Exact when at most `limit`, else some lower bound above it.
    float DistanceWithin(float limit) const;

    Vector3 destination_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathComplete;
    bool stopped_ = false;
    bool routed_ = false;        // a destination is set and not reset
    bool awaitingPlan_ = false;  // the path is searched in the next navigation step
    std::uint64_t requestFrame_ = 0;
    bool arrived_ = false;
    int crowdIndex_ = -1;        // -1: not on the mesh
    Vector3 lastWritten_;        // where this agent last put its object
    Vector3 stepStart_;          // the agent's position before the crowd moved it
    Vector3 velocity_;
};

}  // namespace platform
