/*
 * Owns the navigation mesh of the loaded scene and the Detour crowd that moves agents over it.
 * EnsureMesh builds the mesh once per scene from the colliders, whichever entry point asks first,
 * and Build can replace it from given triangles. Agents and obstacles are held as plain pointers,
 * so they must be removed before they die, unless SceneUnloading has already cleared the lists.
 * Each frame AfterUpdate first cuts obstacle changes into the mesh, then has agents replan if
 * tiles changed, and last steps the crowd.
 */
#include "platform/navigation/internal/NavigationSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <string>

#include <DetourCrowd.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/internal/NavMeshBuilder.h"
#include "platform/navigation/internal/NavMeshData.h"
#include "platform/physics/Collider.h"

namespace platform {

namespace {
// Capacity of the crowd, fixed when it is set up in Build.
constexpr int kMaxAgents = 64;
// The crowd derives its search box for placing agents and the cells of its proximity grid from
// this radius.
constexpr float kMaxAgentRadius = 1.0f;
}  // namespace

// Center, extents and yaw are those last cut into the mesh, not the current ones; SyncObstacles
// compares against them to find out what moved.
struct NavigationSystem::ObstacleEntry {
    NavMeshObstacle* obstacle = nullptr;
    dtObstacleRef ref = 0;  // 0: not cut into the mesh
    Vector3 center, halfExtents;
    float yaw = 0;
};

void NavigationSystem::CrowdDeleter::operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }

// Defined here, as are the destructor and the deleter, because the header only forward-declares
// the types that the members hold.
NavigationSystem::NavigationSystem() = default;
NavigationSystem::~NavigationSystem() { Drop(); }

void NavigationSystem::Gather(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    for (Collider* c : Scene::Current().FindObjectsOfType<Collider>())
        if (c->navigationGeometry && c->isActiveAndEnabled() && !c->isTrigger())
            c->AppendWorldTriangles(vertices, indices);
}

void NavigationSystem::SceneLoaded() { EnsureMesh(); }

// The flag is cleared before the work, so a scene without geometry or with a failed build is tried
// once and not again each frame. SceneUnloading sets it again.
void NavigationSystem::EnsureMesh() {
    if (!meshStale_) return;
    meshStale_ = false;
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    Gather(vertices, indices);
    // A scene without walkable geometry (a menu) simply has no mesh.
    if (indices.empty()) return;
    Build(vertices, indices);
}

// Agents are detached while the crowd still exists. With both lists empty, Drop only has the crowd
// and mesh left to free, and a later Remove finds nothing and returns.
void NavigationSystem::SceneUnloading() {
    for (NavMeshAgent* a : agents_) a->Detach();
    agents_.clear();
    obstacles_.clear();
    Drop();
    meshStale_ = true;
}

// The crowd holds a pointer to the mesh, so it is freed first. Obstacle refs belong to the old
// tile cache; set to 0, they make SyncObstacles cut the obstacles into the next mesh afresh.
void NavigationSystem::Drop() {
    for (NavMeshAgent* a : agents_) a->Detach();
    for (ObstacleEntry& e : obstacles_) e.ref = 0;
    tilesDirty_ = false;
    crowd_.reset();
    mesh_.reset();
}

// The old mesh is gone even if the new build fails. Mesh and crowd stay in locals until both are
// ready, so the members are either both set or both null.
bool NavigationSystem::Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices) {
    Drop();
    // Keeps EnsureMesh from replacing this mesh with one built from the scene's colliders.
    meshStale_ = false;
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    std::unique_ptr<NavMeshData> mesh = NavMeshBuilder::Build(vertices, indices, settings, error);
    if (!mesh) {
        Log::Error("Navigation mesh not built: " + error);
        return false;
    }
    // Declared after `mesh`, so an early return destroys the crowd before the mesh it points to.
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (!crowd || !crowd->init(kMaxAgents, kMaxAgentRadius, &mesh->navMesh())) {
        Log::Error("Navigation mesh not built: cannot set up the agent crowd");
        return false;
    }
    // Crowd filter 0 then accepts the same polygon flags as the mesh's own path queries.
    crowd->getEditableFilter(0)->setIncludeFlags(mesh->filter().getIncludeFlags());
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    const NavMeshData::Size& size = mesh->size();
    char line[160];
    // Headless logs must repeat byte for byte, so they leave the wall-clock time out.
    char took[32] = "";
    if (!Engine::Current().headless()) std::snprintf(took, sizeof took, " in %.1f ms", ms);
    // The size is rounded up to whole KB: 1025 bytes print as 2 KB.
    std::snprintf(line, sizeof line, "Navigation mesh built%s: %d x %d tiles, %d layers, %d polygons, %zu KB", took,
                  size.tilesX, size.tilesZ, size.layers, size.polygons, (size.bytes + 1023) / 1024);
    Log::Info(line);
    mesh_ = std::move(mesh);
    crowd_ = std::move(crowd);
    for (NavMeshAgent* a : agents_) a->Place();
    // Needs mesh_ to be set, as it returns at once without one. All refs are 0 since Drop, so
    // every carving obstacle is cut anew.
    SyncObstacles();
    return true;
}

bool NavigationSystem::SamplePosition(Vector3 source, Vector3& result, float maxDistance) {
    EnsureMesh();
    return mesh_ && mesh_->SamplePosition(source, maxDistance, result);
}

NavMeshPathStatus NavigationSystem::CalculatePath(Vector3 from, Vector3 to, float snap,
                                                  std::vector<Vector3>& corners) {
    EnsureMesh();
    if (!mesh_) {
        // Leaves no corners from an earlier call in the caller's vector.
        corners.clear();
        return NavMeshPathStatus::PathInvalid;
    }
    return mesh_->CalculatePath(from, to, {snap, snap, snap}, corners);
}

void NavigationSystem::Add(NavMeshAgent& agent) {
    // Comes before the agent is listed: a build started here places the listed agents, and this
    // one would otherwise be placed twice.
    EnsureMesh();
    if (std::find(agents_.begin(), agents_.end(), &agent) != agents_.end()) return;
    agents_.push_back(&agent);
    agent.Place();
}

void NavigationSystem::Remove(NavMeshAgent& agent) {
    auto at = std::find(agents_.begin(), agents_.end(), &agent);
    if (at == agents_.end()) return;
    agent.Detach();
    agents_.erase(at);
}

// Only lists the obstacle with ref 0; the next SyncObstacles cuts it into the mesh.
void NavigationSystem::Add(NavMeshObstacle& obstacle) {
    EnsureMesh();
    for (const ObstacleEntry& e : obstacles_)
        if (e.obstacle == &obstacle) return;
    ObstacleEntry entry;
    entry.obstacle = &obstacle;
    obstacles_.push_back(entry);
}

void NavigationSystem::Remove(NavMeshObstacle& obstacle) {
    auto at = std::find_if(obstacles_.begin(), obstacles_.end(),
                           [&](const ObstacleEntry& e) { return e.obstacle == &obstacle; });
    if (at == obstacles_.end()) return;
    // Once the entry is erased SyncObstacles can't see that a box went away, so tilesDirty_
    // carries that over and makes it rebuild the tiles.
    if (at->ref && mesh_) {
        mesh_->RemoveObstacle(at->ref);
        tilesDirty_ = true;
    }
    obstacles_.erase(at);
}

// Compares each obstacle with what was last cut. One that moved is removed and added again, as a
// box in the cache isn't shifted in place.
bool NavigationSystem::SyncObstacles() {
    if (!mesh_) return false;
    bool changed = tilesDirty_;
    const NavMeshBuildSettings& s = mesh_->settings();
    for (ObstacleEntry& e : obstacles_) {
        const NavMeshObstacle& o = *e.obstacle;
        const Transform& t = o.transform();
        const Vector3 scale = t.lossyScale();
        Vector3 half = Vector3::Scale(o.size, scale) * 0.5f;
        // A mirrored transform has negative scale, but extents must be positive.
        half = Vector3(std::fabs(half.x), std::fabs(half.y), std::fabs(half.z));
        Vector3 center = t.TransformPoint(o.center);
        // The cache does not erode obstacles by the agent radius. Downwards
        // the box reaches the floor it stands on, and no farther, so that the
        // storey below keeps its mesh.
        half.x += s.agentRadius;
        half.z += s.agentRadius;
        // Growing the half height and lowering the center by the same amount keeps the top where
        // it was. A box from 0 to 2 with a climb of 0.4 gets half height 1.2 and center 0.8, so it
        // spans -0.4 to 2.
        half.y += s.agentMaxClimb * 0.5f;
        center.y -= s.agentMaxClimb * 0.5f;
        const float yaw = t.eulerAngles().y;

        const bool wanted = o.carving;
        // The limits are 1 mm for the vectors (1e-6 is squared) and 0.01 degrees for yaw. Slow
        // drift adds up until it passes them, because the stored pose changes only when the box is
        // cut again.
        const bool same = e.ref && (center - e.center).sqrMagnitude() < 1e-6f &&
                          (half - e.halfExtents).sqrMagnitude() < 1e-6f && std::fabs(Mathf::DeltaAngle(yaw, e.yaw)) < 0.01f;
        if (wanted && same) continue;
        if (!wanted && !e.ref) continue;
        if (e.ref) {
            mesh_->RemoveObstacle(e.ref);
            e.ref = 0;
            changed = true;
        }
        if (wanted) {
            e.ref = mesh_->AddObstacle(center, half, yaw);
            // The ref stays 0, so the next sync tries this obstacle again.
            if (!e.ref) {
                Log::Warning(o.gameObject().name() + ": navigation obstacle not carved, the mesh holds no more obstacles");
                continue;
            }
            e.center = center;
            e.halfExtents = half;
            e.yaw = yaw;
            changed = true;
        }
    }
    // One rebuild covers all the changes of this pass, so a tile touched by several obstacles need
    // not be rebuilt for each.
    if (changed) mesh_->UpdateTiles();
    tilesDirty_ = false;
    return changed;
}

void NavigationSystem::AfterUpdate() {
    EnsureMesh();
    if (!mesh_) return;
    // Rebuilt tiles invalidate the polygons of the paths through them: plan
    // whole paths again rather than let the crowd patch them up locally.
    if (SyncObstacles())
        for (NavMeshAgent* a : agents_) a->Replan();
    const float dt = Time::deltaTime();
    // All agents are prepared before the single crowd step, which moves them together and lets
    // them avoid each other; FinishStep comes after it, when the new positions are known.
    for (NavMeshAgent* a : agents_) a->PrepareStep();
    crowd_->update(dt, nullptr);
    for (NavMeshAgent* a : agents_) a->FinishStep(dt);
}

}  // namespace platform
