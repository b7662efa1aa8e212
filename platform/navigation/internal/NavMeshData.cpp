/*
 * Turns tile-cache layers into a Detour mesh and answers nearest-point, path and length queries
 * over it. Create hands the layers to the tile cache, which builds the mesh tiles that the query
 * then searches. FindPath and CalculatePath both write their polygon corridor into the shared
 * scratchPath_, so even these const methods must not run at the same time on one object. Obstacle
 * changes only queue up in the tile cache; paths see them after UpdateTiles has rebuilt the
 * touched tiles.
 */
#include "platform/navigation/internal/NavMeshData.h"

#include <DetourCommon.h>

#include "platform/core/Mathf.h"
#include "platform/navigation/internal/DetourHeap.h"

namespace platform {

namespace {
// Size of scratchPath_. A longer corridor is cut off here, so it doesn't end at the goal polygon
// and counts as partial.
constexpr int kMaxPathPolygons = 2048;
constexpr int kMaxStraightPoints = 256;
constexpr int kQueryNodes = 4096;
// Detour packs salt, tile and polygon into a 32-bit reference and needs at
// least 10 bits of salt.
constexpr unsigned kReferenceBits = 22;
// dtTileCache queues 64 requests between updates; each obstacle change is one.
constexpr int kRequestsBetweenUpdates = 60;
// Bounds the loop in UpdateTiles, so that a cache that never reports itself up to date cannot hang
// the frame.
constexpr int kMaxUpdateRounds = 4096;

// Detour reads three floats in a row, so x, y and z must stay adjacent in Vector3. It needs a
// mutable reference, which is why the methods here take their points by value.
float* Raw(Vector3& v) { return &v.x; }
}  // namespace

NavMeshData::NavMeshData(const NavMeshBuildSettings& settings) : settings_(settings) {
    DetourHeap();  // asked for here so that the program has it, and with it Detour's memory from before main
    // A polygon passes only if it carries kWalk; one with flags 0 is left out of every query made
    // with this filter.
    filter_.setIncludeFlags(TileCacheFlagsProcess::kWalk);
    filter_.setExcludeFlags(0);
}

// The query points into the mesh, so it goes first. The tile cache uses the allocator and
// compressor members, which outlive this body. Each pointer may still be null when Create failed
// early; the dtFree functions accept that.
NavMeshData::~NavMeshData() {
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(tileCache_);
    dtFreeNavMesh(navMesh_);
}

// The index `added` splits ownership of the layers: those before it belong to the tile cache, the
// rest are still ours. Whatever step fails, `fail` frees just the second group, and the destructor
// of `data` frees the first through the cache.
std::unique_ptr<NavMeshData> NavMeshData::Create(const NavMeshBuildSettings& settings, Vector3 origin, int tilesX,
                                                 int tilesZ, std::vector<Layer> layers, std::string& error) {
    std::size_t added = 0;
    auto fail = [&](const char* what) {
        for (std::size_t i = added; i < layers.size(); ++i) dtFree(layers[i].data);
        error = what;
        return std::unique_ptr<NavMeshData>();
    };
    std::unique_ptr<NavMeshData> data(new NavMeshData(settings));
    const int layerCount = static_cast<int>(layers.size());
    // Tile and polygon indices share the 22 bits. With 100 layers the next power of two is 128, so
    // tiles take 7 bits and 15 remain, which allows 32768 polygons per tile. The check below keeps
    // at least 6 bits for polygons, so 65536 layers is the limit.
    const unsigned tileBits = dtIlog2(dtNextPow2(static_cast<unsigned>(layerCount)));
    if (tileBits + 6 > kReferenceBits) return fail("the level has too many tiles for 32-bit polygon references");

    dtTileCacheParams cacheParams{};
    dtVcopy(cacheParams.orig, Raw(origin));
    cacheParams.cs = settings.cellSize;
    cacheParams.ch = settings.cellHeight;
    cacheParams.width = settings.tileSize;
    cacheParams.height = settings.tileSize;
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentMaxClimb;
    cacheParams.maxSimplificationError = settings.maxSimplificationError;
    cacheParams.maxTiles = layerCount;
    cacheParams.maxObstacles = settings.maxObstacles;
    data->tileCache_ = dtAllocTileCache();
    if (!data->tileCache_ ||
        dtStatusFailed(data->tileCache_->init(&cacheParams, &data->allocator_, &data->compressor_, &data->meshProcess_)))
        return fail("cannot set up the tile cache");

    dtNavMeshParams meshParams{};
    dtVcopy(meshParams.orig, Raw(origin));
    // Detour wants the tile's side in world units, while tileSize counts cells. Origin and tile
    // size must match the cache's, or its tiles would land in the wrong place.
    meshParams.tileWidth = settings.tileSize * settings.cellSize;
    meshParams.tileHeight = settings.tileSize * settings.cellSize;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (kReferenceBits - tileBits);
    data->navMesh_ = dtAllocNavMesh();
    if (!data->navMesh_ || dtStatusFailed(data->navMesh_->init(&meshParams))) return fail("cannot set up the mesh");
    data->query_ = dtAllocNavMeshQuery();
    if (!data->query_ || dtStatusFailed(data->query_->init(data->navMesh_, kQueryNodes)))
        return fail("cannot set up the mesh query");

    // The cache takes the data only when addTile succeeds. On failure `added` still points at this
    // layer, so `fail` frees it along with those after it.
    for (; added < layers.size(); ++added) {
        Layer& layer = layers[added];
        if (dtStatusFailed(data->tileCache_->addTile(layer.data, layer.size, DT_COMPRESSEDTILE_FREE_DATA, nullptr)))
            return fail("cannot add a tile layer");
        data->size_.bytes += static_cast<std::size_t>(layer.size);
    }
    // Each call builds all the layers stacked at one grid position.
    for (int tz = 0; tz < tilesZ; ++tz)
        for (int tx = 0; tx < tilesX; ++tx)
            if (dtStatusFailed(data->tileCache_->buildNavMeshTilesAt(tx, tz, data->navMesh_)))
                return fail("cannot build the mesh tiles");

    data->size_.tilesX = tilesX;
    data->size_.tilesZ = tilesZ;
    const dtNavMesh& mesh = *data->navMesh_;
    // The mesh has a power of two of slots, and unused ones have no header. A layer that yields no
    // polygons gets no mesh tile, so this count can be lower than the number of layers added.
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) {
            ++data->size_.layers;
            data->size_.polygons += tile->header->polyCount;
        }
    if (data->size_.polygons == 0) return fail("nothing walkable in the geometry");
    data->scratchPath_.resize(kMaxPathPolygons);
    return data;
}

dtPolyRef NavMeshData::FindNearest(Vector3 point, Vector3 halfExtents, Vector3& nearest) const {
    dtPolyRef ref = 0;
    // Succeeds with no polygon when nothing lies inside the box.
    if (dtStatusFailed(query_->findNearestPoly(Raw(point), Raw(halfExtents), &filter_, &ref, Raw(nearest)))) return 0;
    return ref;
}

bool NavMeshData::SamplePosition(Vector3 source, float maxDistance, Vector3& result) const {
    // Written as a negation so that NaN is refused as well as negative distances.
    if (!(maxDistance >= 0)) return false;
    // A distance of 0 would give the search a box without volume, so the box keeps a tiny minimum;
    // the distance check below still uses the caller's value.
    const float reach = maxDistance > 1e-4f ? maxDistance : 1e-4f;
    Vector3 nearest;
    if (!FindNearest(source, Vector3(reach, reach, reach), nearest)) return false;
    // The search box reaches farther at its corners than along its axes: with maxDistance 1 a
    // corner lies about 1.73 away. This trims the box to a sphere, and `result` stays untouched on
    // a miss.
    if (Vector3::Distance(nearest, source) > maxDistance) return false;
    result = nearest;
    return true;
}

NavMeshPathStatus NavMeshData::FindPath(dtPolyRef startRef, Vector3 start, dtPolyRef endRef, Vector3 end,
                                        std::vector<dtPolyRef>& path, Vector3& reached) const {
    path.clear();
    int count = 0;
    dtStatus status = query_->findPath(startRef, endRef, Raw(start), Raw(end), &filter_, scratchPath_.data(), &count,
                                       kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return NavMeshPathStatus::PathInvalid;
    path.assign(scratchPath_.begin(), scratchPath_.begin() + count);
    // When the goal is out of reach, findPath still succeeds and ends at the polygon it got
    // nearest to, so the last polygon tells complete from partial.
    if (path.back() == endRef) {
        reached = end;
        return NavMeshPathStatus::PathComplete;
    }
    if (dtStatusFailed(query_->closestPointOnPoly(path.back(), Raw(end), Raw(reached), nullptr)))
        return NavMeshPathStatus::PathInvalid;
    return NavMeshPathStatus::PathPartial;
}

// Without a usable straight path this falls back to the direct distance, while an empty corridor
// counts as 0.
float NavMeshData::PathLength(const dtPolyRef* path, int count, Vector3 start, Vector3 end) const {
    if (count <= 0) return 0;
    float points[kMaxStraightPoints * 3];
    int n = 0;
    if (dtStatusFailed(query_->findStraightPath(Raw(start), Raw(end), path, count, points, nullptr, nullptr, &n,
                                                kMaxStraightPoints)) ||
        n == 0)
        return Vector3::Distance(start, end);
    // Corners (0,0,0), (3,0,0) and (3,0,4) add up to 3 + 4 = 7; the closing term is then 0 if the
    // last corner is the end itself.
    float length = 0;
    for (int i = 1; i < n; ++i) length += dtVdist(&points[(i - 1) * 3], &points[i * 3]);
    // A path with more corners than the buffer holds: the rest is at least the straight line.
    length += dtVdist(&points[(n - 1) * 3], Raw(end));
    return length;
}

NavMeshPathStatus NavMeshData::CalculatePath(Vector3 from, Vector3 to, Vector3 halfExtents,
                                             std::vector<Vector3>& corners) const {
    corners.clear();
    Vector3 start, end;
    const dtPolyRef startRef = FindNearest(from, halfExtents, start);
    const dtPolyRef endRef = FindNearest(to, halfExtents, end);
    if (!startRef || !endRef) return NavMeshPathStatus::PathInvalid;
    int count = 0;
    if (dtStatusFailed(query_->findPath(startRef, endRef, Raw(start), Raw(end), &filter_, scratchPath_.data(), &count,
                                        kMaxPathPolygons)) ||
        count == 0)
        return NavMeshPathStatus::PathInvalid;
    const bool partial = scratchPath_[count - 1] != endRef;
    // Pulls the end onto the last polygon reached, since the straight path has to finish inside
    // the corridor. Detour reads and writes the same vector here.
    if (partial) query_->closestPointOnPoly(scratchPath_[count - 1], Raw(end), Raw(end), nullptr);
    float points[kMaxStraightPoints * 3];
    int n = 0;
    if (dtStatusFailed(query_->findStraightPath(Raw(start), Raw(end), scratchPath_.data(), count, points, nullptr,
                                                nullptr, &n, kMaxStraightPoints)))
        return NavMeshPathStatus::PathInvalid;
    corners.reserve(n);
    for (int i = 0; i < n; ++i) corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    return partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

// Only queues the box: the mesh keeps its old shape until UpdateTiles. Detour takes the angle in
// radians.
dtObstacleRef NavMeshData::AddObstacle(Vector3 center, Vector3 halfExtents, float yawDegrees) {
    MakeRoomForRequest();
    dtObstacleRef ref = 0;
    if (dtStatusFailed(tileCache_->addBoxObstacle(Raw(center), Raw(halfExtents), yawDegrees * Mathf::Deg2Rad, &ref)))
        return 0;
    return ref;
}

void NavMeshData::RemoveObstacle(dtObstacleRef ref) {
    MakeRoomForRequest();
    tileCache_->removeObstacle(ref);
}

// Must run before each request. After 60 queued requests the 61st first flushes them through
// UpdateTiles, which resets the count, and then counts as 1. An obstacle that moves costs two, a
// removal and an addition.
void NavMeshData::MakeRoomForRequest() {
    if (queuedRequests_ >= kRequestsBetweenUpdates) UpdateTiles();
    ++queuedRequests_;
}

void NavMeshData::UpdateTiles() {
    // Each update rebuilds one tile; finish them all so the change shows at once.
    bool upToDate = false;
    for (int round = 0; round < kMaxUpdateRounds && !upToDate; ++round)
        if (dtStatusFailed(tileCache_->update(0, navMesh_, &upToDate))) break;
    // The updates above have taken in the queued requests, so the count starts over.
    queuedRequests_ = 0;
}

}  // namespace platform
