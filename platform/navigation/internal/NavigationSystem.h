#pragma once

#include <memory>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vector3.h"
#include "platform/navigation/NavMeshPathStatus.h"
#include "platform/navigation/internal/NavMeshBuildSettings.h"

class dtCrowd;

namespace platform {

class NavMeshAgent;
class NavMeshData;
class NavMeshObstacle;

// Builds the walkable mesh when a scene loads (or, when the system is first
// used later, at that moment), keeps the obstacles cut into it and moves the
// agents after the frame's updates.
class NavigationSystem : public EngineSystem {
public:
    NavigationSystem();
    ~NavigationSystem() override;

    int order() const override { return 200; }
    void AfterUpdate() override;
    void SceneLoaded() override;
    void SceneUnloading() override;

    // Used by the next scene load and by Build.
    NavMeshBuildSettings settings;

    // Replaces the mesh with one built from a triangle soup (world space,
    // front faces wound so that (b - a) x (c - a) points out of the solid).
    // Agents already enabled are placed on it. False, with an error logged,
    // when nothing walkable comes out.
    bool Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices);
    bool hasMesh() const { return mesh_ != nullptr; }

    bool SamplePosition(Vector3 source, Vector3& result, float maxDistance);
    // The loaded scene's static colliders as the triangle soup a build reads.
    void Gather(std::vector<Vector3>& vertices, std::vector<int>& indices) const;
    NavMeshPathStatus CalculatePath(Vector3 from, Vector3 to, float snap, std::vector<Vector3>& corners);

    // Engine side, for the components.
    NavMeshData* mesh() const { return mesh_.get(); }
    dtCrowd* crowd() const { return crowd_.get(); }
    void Add(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Add(NavMeshObstacle& obstacle);
    void Remove(NavMeshObstacle& obstacle);

private:
    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };
    struct ObstacleEntry;

    void Drop();
    // Builds from the loaded scene's colliders unless that was done already.
    void EnsureMesh();
    // Brings the tile cache in line with the obstacles; true when tiles changed.
    bool SyncObstacles();

    std::unique_ptr<NavMeshData> mesh_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::vector<NavMeshAgent*> agents_;
    std::vector<ObstacleEntry> obstacles_;
    bool tilesDirty_ = false;  // an obstacle left the cache since the last update
    bool meshStale_ = true;    // the loaded scene's geometry has not been read yet
};

}  // namespace platform
