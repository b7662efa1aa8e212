#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>
#include <vector>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "platform/core/Engine.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/navigation/internal/NavMeshData.h"
#include "platform/navigation/internal/NavigationSystem.h"

namespace platform {

namespace {
// How far from the mesh an agent may stand, or a destination lie, and still
// be snapped onto it.
constexpr Vector3 kSnapExtents{1.5f, 2.0f, 1.5f};
// With no stopping distance the crowd's own slow-down only creeps towards the
// end; this close it counts as there.
constexpr float kArrivalTolerance = 0.05f;
// Braking never drops below this share of the speed, so the end is reached.
constexpr float kMinBrakeShare = 0.1f;

NavigationSystem& Nav() { return Engine::Current().System<NavigationSystem>(); }

Vector3 ToVector(const float* v) { return Vector3(v[0], v[1], v[2]); }

void Halt(dtCrowdAgent& ag) {
    dtVset(ag.vel, 0, 0, 0);
    dtVset(ag.dvel, 0, 0, 0);
    dtVset(ag.nvel, 0, 0, 0);
}
}  // namespace

void NavMeshAgent::OnEnable() { Nav().Add(*this); }

void NavMeshAgent::OnDisable() {
    if (Engine::HasCurrent()) Nav().Remove(*this);
}

void NavMeshAgent::Place() {
    NavigationSystem& nav = Nav();
    if (!nav.crowd() || crowdIndex_ >= 0) return;
    Vector3 nearest;
    if (!nav.mesh()->FindNearest(transform().position(), kSnapExtents, nearest)) {
        Log::Warning(gameObject().name() + ": navigation agent is not close enough to the navigation mesh");
        return;
    }
    dtCrowdAgentParams params{};
    params.radius = std::max(radius, 0.05f);
    params.height = std::max(height, 0.1f);
    params.maxAcceleration = std::max(acceleration, 0.0f);
    params.maxSpeed = 0;
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    // No local avoidance: the agents of a scene are few, and avoidance would
    // bend their paths away from what the path status reports.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    crowdIndex_ = nav.crowd()->addAgent(&nearest.x, &params);
    if (crowdIndex_ < 0) {
        Log::Warning(gameObject().name() + ": navigation agent not placed, too many agents");
        return;
    }
    transform().SetPosition(nearest);
    lastWritten_ = nearest;
}

void NavMeshAgent::Detach() {
    NavigationSystem& nav = Nav();
    if (crowdIndex_ >= 0 && nav.crowd()) nav.crowd()->removeAgent(crowdIndex_);
    crowdIndex_ = -1;
    routed_ = false;
    awaitingPlan_ = false;
    arrived_ = false;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled() || !isOnNavMesh()) {
        status_ = NavMeshPathStatus::PathInvalid;
        return false;
    }
    Vector3 nearest;
    if (!Nav().mesh()->FindNearest(target, kSnapExtents, nearest)) {
        ResetPath();
        status_ = NavMeshPathStatus::PathInvalid;
        return false;
    }
    destination_ = nearest;
    routed_ = true;
    arrived_ = false;
    if (!awaitingPlan_) {
        awaitingPlan_ = true;
        requestFrame_ = Time::frameCount();
    }
    // An earlier failure says nothing about the new destination.
    if (status_ == NavMeshPathStatus::PathInvalid) status_ = NavMeshPathStatus::PathComplete;
    return true;
}

void NavMeshAgent::ResetPath() {
    routed_ = false;
    awaitingPlan_ = false;
    arrived_ = false;
    status_ = NavMeshPathStatus::PathComplete;
    velocity_ = Vector3::zero();
    NavigationSystem& nav = Nav();
    if (crowdIndex_ < 0 || !nav.crowd()) return;
    nav.crowd()->resetMoveTarget(crowdIndex_);
    Halt(*nav.crowd()->getEditableAgent(crowdIndex_));
}

bool NavMeshAgent::pathPending() const { return routed_ && awaitingPlan_; }

bool NavMeshAgent::hasPath() const {
    if (!routed_ || crowdIndex_ < 0) return false;
    return Nav().crowd()->getAgent(crowdIndex_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavMeshAgent::remainingDistance() const { return hasPath() ? DistanceToEnd() : 0.0f; }

float NavMeshAgent::DistanceAtLeast() const {
    // The crowd's corners come from its last step. While the end is not among
    // them, the straight line to the farthest one is a lower bound, and a
    // cheap one; near the end the exact length is cheap too.
    const dtCrowdAgent& ag = *Nav().crowd()->getAgent(crowdIndex_);
    if (ag.ncorners > 0 && !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END))
        return dtVdist(ag.npos, &ag.cornerVerts[(ag.ncorners - 1) * 3]);
    return DistanceToEnd();
}

float NavMeshAgent::DistanceWithin(float limit) const {
    const float atLeast = DistanceAtLeast();
    return atLeast > limit ? atLeast : DistanceToEnd();
}

float NavMeshAgent::DistanceToEnd() const {
    const dtPathCorridor& corridor = Nav().crowd()->getAgent(crowdIndex_)->corridor;
    return Nav().mesh()->PathLength(corridor.getPath(), corridor.getPathCount(), ToVector(corridor.getPos()),
                                    ToVector(corridor.getTarget()));
}

Vector3 NavMeshAgent::velocity() const { return crowdIndex_ >= 0 ? velocity_ : Vector3::zero(); }

bool NavMeshAgent::isOnNavMesh() const {
    if (crowdIndex_ < 0 || !Nav().crowd()) return false;
    const dtCrowdAgent* ag = Nav().crowd()->getAgent(crowdIndex_);
    return ag->active && ag->state == DT_CROWDAGENT_STATE_WALKING;
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavigationSystem& nav = Nav();
    if (!isActiveAndEnabled() || !nav.crowd()) return false;
    Vector3 nearest;
    if (!nav.mesh()->FindNearest(position, kSnapExtents, nearest)) return false;
    // The crowd has no teleport: a fresh agent at the new place.
    Detach();
    status_ = NavMeshPathStatus::PathComplete;
    transform().SetPosition(nearest);
    Place();
    return crowdIndex_ >= 0;
}

void NavMeshAgent::Replan() {
    if (routed_ && crowdIndex_ >= 0) Plan();
}

void NavMeshAgent::Plan() {
    NavigationSystem& nav = Nav();
    dtCrowd& crowd = *nav.crowd();
    NavMeshData& mesh = *nav.mesh();
    dtCrowdAgent& ag = *crowd.getEditableAgent(crowdIndex_);
    awaitingPlan_ = false;
    arrived_ = false;

    Vector3 end, reached;
    dtPolyRef startRef = ag.corridor.getFirstPoly();
    // A tile rebuilt under the agent (a door finishing its swing) takes the
    // corridor's polygons with it: find the start again where the agent stands.
    if (!mesh.query().isValidPolyRef(startRef, &mesh.filter())) {
        Vector3 snapped;
        startRef = mesh.FindNearest(ToVector(ag.npos), kSnapExtents, snapped);
    }
    const dtPolyRef endRef = mesh.FindNearest(destination_, kSnapExtents, end);
    // Kept between plans (one is made at a time), so replanning allocates nothing.
    static std::vector<dtPolyRef> path;
    const NavMeshPathStatus status =
        startRef && endRef ? mesh.FindPath(startRef, ToVector(ag.npos), endRef, end, path, reached)
                           : NavMeshPathStatus::PathInvalid;
    if (status == NavMeshPathStatus::PathInvalid) {
        ResetPath();
        status_ = NavMeshPathStatus::PathInvalid;
        return;
    }
    // The crowd follows, steers and accelerates; the path itself is ours, found
    // whole, so that its status and length are known at once.
    crowd.requestMoveTarget(crowdIndex_, endRef, &end.x);
    ag.corridor.setCorridor(&reached.x, path.data(), static_cast<int>(path.size()));
    ag.boundary.reset();
    ag.partial = status == NavMeshPathStatus::PathPartial;
    dtVcopy(ag.targetPos, &reached.x);
    ag.targetState = DT_CROWDAGENT_TARGET_VALID;
    ag.targetReplan = false;
    ag.targetReplanTime = 0;
    status_ = status;
}

void NavMeshAgent::Hold(bool hold) {
    dtCrowd& crowd = *Nav().crowd();
    dtCrowdAgent& ag = *crowd.getEditableAgent(crowdIndex_);
    dtCrowdAgentParams params = ag.params;
    params.radius = std::max(radius, 0.05f);
    params.height = std::max(height, 0.1f);
    params.maxAcceleration = std::max(acceleration, 0.0f);
    params.collisionQueryRange = params.radius * 12;
    params.pathOptimizationRange = params.radius * 30;
    if (hold) {
        params.maxSpeed = 0;
        Halt(ag);
        crowd.updateAgentParameters(crowdIndex_, &params);
        return;
    }
    const float top = std::max(speed, 0.0f);
    float wanted = top;
    if (autoBraking) {
        const float brakeDistance = std::max(params.radius * 2, top * top / (2 * std::max(params.maxAcceleration, 0.1f)));
        const float remaining = DistanceWithin(stoppingDistance + brakeDistance);
        wanted = top * Mathf::Clamp((remaining - stoppingDistance) / brakeDistance, kMinBrakeShare, 1.0f);
    }
    // The crowd slows down by itself within two radii of the end; undo that
    // so the speed is the one asked for here.
    float crowdShare = 1;
    if (ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END)) {
        const float d = dtVdist2D(ag.npos, &ag.cornerVerts[(ag.ncorners - 1) * 3]);
        crowdShare = Mathf::Clamp(d / (params.radius * 2), 0.05f, 1.0f);
    }
    params.maxSpeed = wanted / crowdShare;
    crowd.updateAgentParameters(crowdIndex_, &params);
}

void NavMeshAgent::PrepareStep() {
    if (crowdIndex_ < 0) return;
    // The object was moved from outside: the agent goes with it.
    if (updatePosition && (transform().position() - lastWritten_).sqrMagnitude() > 1e-6f) {
        const bool wasRouted = routed_;
        if (!Warp(transform().position())) return;
        if (wasRouted) {
            routed_ = true;
            awaitingPlan_ = true;
            requestFrame_ = 0;
        }
    }
    stepStart_ = ToVector(Nav().crowd()->getAgent(crowdIndex_)->npos);
    if (routed_ && awaitingPlan_ && Time::frameCount() > requestFrame_) Plan();
    if (routed_ && !awaitingPlan_ && !arrived_ && hasPath() && DistanceWithin(stoppingDistance) <= stoppingDistance)
        arrived_ = true;
    Hold(stopped_ || arrived_ || !hasPath());
}

void NavMeshAgent::FinishStep(float dt) {
    if (crowdIndex_ < 0) return;
    dtCrowd& crowd = *Nav().crowd();
    dtCrowdAgent& ag = *crowd.getEditableAgent(crowdIndex_);
    // The crowd started a search of its own (its path ran into rebuilt tiles
    // or its end moved): plan the whole path instead.
    if (routed_ && !awaitingPlan_ && ag.targetState != DT_CROWDAGENT_TARGET_VALID) Plan();
    if (routed_ && !awaitingPlan_ && !arrived_ && hasPath()) {
        const float remaining = DistanceWithin(std::max(stoppingDistance, kArrivalTolerance));
        if (remaining <= std::max(stoppingDistance, kArrivalTolerance)) {
            arrived_ = true;
            Halt(ag);
            if (remaining > stoppingDistance) {
                ag.corridor.movePosition(ag.corridor.getTarget(), &Nav().mesh()->query(), &Nav().mesh()->filter());
                dtVcopy(ag.npos, ag.corridor.getPos());
            }
        }
    }
    const Vector3 position = ToVector(ag.npos);
    // Across the floor as the crowd steers; up and down as the mesh carries it.
    velocity_ = Vector3(ag.vel[0], dt > 0 ? (position.y - stepStart_.y) / dt : 0, ag.vel[2]);
    if (arrived_ || stopped_) velocity_ = Vector3::zero();
    if (updatePosition) {
        transform().SetPosition(position);
        lastWritten_ = position;
    }
    if (updateRotation && dt > 0) {
        const Vector3 heading(ag.vel[0], 0, ag.vel[2]);
        if (heading.sqrMagnitude() > 1e-4f)
            transform().SetRotation(Quaternion::RotateTowards(transform().rotation(), Quaternion::LookRotation(heading),
                                                              angularSpeed * dt));
    }
}

void NavMeshAgent::ExposeFields(FieldSink& sink) const {
    sink.Field("destination", destination_);
    const char* status = status_ == NavMeshPathStatus::PathComplete  ? "complete"
                         : status_ == NavMeshPathStatus::PathPartial ? "partial"
                                                                     : "invalid";
    sink.Field("pathStatus", status);
    sink.Field("pathPending", pathPending());
    sink.Field("hasPath", hasPath());
    sink.Field("isStopped", stopped_);
    sink.Field("speed", speed);
    sink.Field("remainingDistance", remainingDistance());
}

}  // namespace platform
