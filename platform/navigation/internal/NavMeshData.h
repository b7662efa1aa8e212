#pragma once

#include <memory>
#include <string>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include "platform/core/Vector3.h"
#include "platform/navigation/NavMeshPathStatus.h"
#include "platform/navigation/internal/NavMeshBuildSettings.h"
#include "platform/navigation/internal/TileCacheArena.h"
#include "platform/navigation/internal/TileCacheCopyCompressor.h"
#include "platform/navigation/internal/TileCacheFlagsProcess.h"

namespace platform {

// One built walkable mesh: the tile cache that holds its layers, the Detour
// mesh rebuilt from them and a query over it. Obstacle changes are queued and
// applied by UpdateTiles.
class NavMeshData {
public:
    struct Size {
        int tilesX = 0, tilesZ = 0;
        int layers = 0;    // tiles of the Detour mesh
        int polygons = 0;
        std::size_t bytes = 0;  // layer data kept by the tile cache
    };
    // A compressed layer made by NavMeshBuilder, owned by dtAlloc.
    struct Layer {
        unsigned char* data = nullptr;
        int size = 0;
    };

    // Takes the layers whatever happens; null with `error` set on failure.
    static std::unique_ptr<NavMeshData> Create(const NavMeshBuildSettings& settings, Vector3 origin, int tilesX,
                                               int tilesZ, std::vector<Layer> layers, std::string& error);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    const NavMeshBuildSettings& settings() const { return settings_; }
    const Size& size() const { return size_; }
    dtNavMesh& navMesh() const { return *navMesh_; }
    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return filter_; }

    // The polygon nearest to `point` inside the box of `halfExtents`; 0 when none.
    dtPolyRef FindNearest(Vector3 point, Vector3 halfExtents, Vector3& nearest) const;
    // The nearest walkable point no farther than `maxDistance`.
    bool SamplePosition(Vector3 source, float maxDistance, Vector3& result) const;
    // Polygon path between two polygons; when the end cannot be reached the
    // path ends at the polygon nearest to it and `reached` is the closest
    // point there.
    NavMeshPathStatus FindPath(dtPolyRef startRef, Vector3 start, dtPolyRef endRef, Vector3 end,
                               std::vector<dtPolyRef>& path, Vector3& reached) const;
    // Length of the string-pulled path along a polygon corridor.
    float PathLength(const dtPolyRef* path, int count, Vector3 start, Vector3 end) const;
    // Corners of the path between two points, each snapped to the mesh
    // within `halfExtents`; invalid when either has no polygon near.
    NavMeshPathStatus CalculatePath(Vector3 from, Vector3 to, Vector3 halfExtents,
                                    std::vector<Vector3>& corners) const;

    // Box turned `yawDegrees` about the vertical; 0 when the cache is full.
    dtObstacleRef AddObstacle(Vector3 center, Vector3 halfExtents, float yawDegrees);
    void RemoveObstacle(dtObstacleRef ref);
    // Rebuilds every tile the queued obstacle changes touch.
    void UpdateTiles();

private:
    explicit NavMeshData(const NavMeshBuildSettings& settings);
    // The cache takes a bounded number of requests between updates.
    void MakeRoomForRequest();

    NavMeshBuildSettings settings_;
    Size size_;
    TileCacheCopyCompressor compressor_;
    TileCacheFlagsProcess meshProcess_;
    TileCacheArena allocator_{256 * 1024};
    dtTileCache* tileCache_ = nullptr;
    dtNavMesh* navMesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtQueryFilter filter_;
    int queuedRequests_ = 0;
    mutable std::vector<dtPolyRef> scratchPath_;
};

}  // namespace platform
