/*
 * Voxelises a triangle list into compressed tile layers with Recast and hands them to NavMeshData.
 * The area is cut into square tiles, which a few threads take from a shared counter, each with a
 * rasteriser of its own. Results and errors land in one slot per tile and are merged in tile order
 * after the threads have joined. Until that hand-over the layer blocks are raw memory that has to
 * be released by hand.
 */
#include "platform/navigation/internal/NavMeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include "platform/core/Concurrency.h"
#include "platform/navigation/internal/NavMeshData.h"

namespace platform {

namespace {

// Only the ground plane counts: a tile is a column through the full height of the mesh.
struct TriangleBounds {
    float minX, minZ, maxX, maxZ;
};

// Recast's objects must go back through its own free functions; these deleters do that on every
// early return too.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* h) const { rcFreeHeightField(h); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* c) const { rcFreeCompactHeightfield(c); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* l) const { rcFreeHeightfieldLayerSet(l); }
};

rcConfig TileConfig(const NavMeshBuildSettings& s, const float* meshMin, const float* meshMax) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding never grants an agent more
    // room or reach than was asked for. The defaults give 1.9 / 0.05 = 38 cells of height, 0.25 /
    // 0.05 = 5 of climb and 0.3 / 0.1 = 3 of radius.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    cfg.maxSimplificationError = s.maxSimplificationError;
    cfg.minRegionArea = s.minRegionArea;
    cfg.mergeRegionArea = s.minRegionArea * 4;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    // Cells beyond the tile's edge so that erosion and filters see the neighbours.
    cfg.borderSize = cfg.walkableRadius + 3;
    // With the defaults the border is 3 + 3 = 6 cells, so the grid is 32 + 2 * 6 = 44 cells a
    // side.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    // Build replaces x and z for its tile; y keeps the whole mesh's range, so heights in all tiles
    // start from the same level.
    rcVcopy(cfg.bmin, meshMin);
    rcVcopy(cfg.bmax, meshMax);
    return cfg;
}

// Turns one tile at a time into layers. It refers to the caller's vertices, indices and bounds
// without copying them, so it must not outlive them, and it reuses its scratch buffers between
// tiles, so two threads must not share one.
class TileRasteriser {
public:
    TileRasteriser(const NavMeshBuildSettings& settings, const std::vector<Vector3>& vertices,
                   const std::vector<int>& indices, const float* meshMin, const float* meshMax)
        : settings_(settings), vertices_(&vertices[0].x), vertexCount_(static_cast<int>(vertices.size())),
          indices_(indices), meshMin_(meshMin), meshMax_(meshMax) {
        const int triangles = static_cast<int>(indices.size() / 3);
        bounds_.reserve(triangles);
        for (int t = 0; t < triangles; ++t) {
            // Starts inside out, so the first corner sets all four sides.
            TriangleBounds b{1e30f, 1e30f, -1e30f, -1e30f};
            for (int k = 0; k < 3; ++k) {
                const Vector3& v = vertices[indices[t * 3 + k]];
                b.minX = std::min(b.minX, v.x);
                b.maxX = std::max(b.maxX, v.x);
                b.minZ = std::min(b.minZ, v.z);
                b.maxZ = std::max(b.maxZ, v.z);
            }
            bounds_.push_back(b);
        }
    }

    // Appends the layers of tile (tx, tz); false on a Recast failure.
    bool Build(int tx, int tz, std::vector<NavMeshData::Layer>& out, std::string& error) {
        rcConfig cfg = TileConfig(settings_, meshMin_, meshMax_);
        const float tileWidth = cfg.tileSize * cfg.cs;
        // The tile's own square, widened by the border on each side. With the defaults a tile is
        // 3.2 m wide, so tile 1 covers 2.6 m to 7.0 m from the mesh's minimum.
        cfg.bmin[0] = meshMin_[0] + tx * tileWidth - cfg.borderSize * cfg.cs;
        cfg.bmin[2] = meshMin_[2] + tz * tileWidth - cfg.borderSize * cfg.cs;
        cfg.bmax[0] = meshMin_[0] + (tx + 1) * tileWidth + cfg.borderSize * cfg.cs;
        cfg.bmax[2] = meshMin_[2] + (tz + 1) * tileWidth + cfg.borderSize * cfg.cs;

        tileTriangles_.clear();
        for (std::size_t t = 0; t < bounds_.size(); ++t) {
            const TriangleBounds& b = bounds_[t];
            // Compares boxes only, so a triangle may be kept that just passes near. One that spans
            // several tiles is kept for each of them.
            if (b.maxX < cfg.bmin[0] || b.minX > cfg.bmax[0] || b.maxZ < cfg.bmin[2] || b.minZ > cfg.bmax[2]) continue;
            tileTriangles_.insert(tileTriangles_.end(), indices_.begin() + t * 3, indices_.begin() + t * 3 + 3);
        }
        // An empty tile is no failure; it simply adds no layers.
        if (tileTriangles_.empty()) return true;
        const int triangleCount = static_cast<int>(tileTriangles_.size() / 3);

        std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
        if (!solid || !rcCreateHeightfield(&context_, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
            return Fail(error, "cannot allocate a heightfield");
        // Zero means not walkable, and the marking below only raises triangles gentle enough to
        // stand on. Steep ones are still rasterised, so walls block the way.
        areas_.assign(triangleCount, 0);
        rcMarkWalkableTriangles(&context_, cfg.walkableSlopeAngle, vertices_, vertexCount_, tileTriangles_.data(),
                                triangleCount, areas_.data());
        if (!rcRasterizeTriangles(&context_, vertices_, vertexCount_, tileTriangles_.data(), areas_.data(),
                                  triangleCount, *solid, cfg.walkableClimb))
            return Fail(error, "cannot rasterise the triangles");
        // The order matters: the first filter makes low kerbs walkable again and would undo the
        // ledge filter's work if it ran after it.
        rcFilterLowHangingWalkableObstacles(&context_, cfg.walkableClimb, *solid);
        rcFilterLedgeSpans(&context_, cfg.walkableHeight, cfg.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context_, cfg.walkableHeight, *solid);

        std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
        if (!compact || !rcBuildCompactHeightfield(&context_, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
            return Fail(error, "cannot build a compact heightfield");
        solid.reset();
        // Pulls the walkable area in from walls and drops by the agent's radius, so that paths can
        // treat the agent as a point.
        if (!rcErodeWalkableArea(&context_, cfg.walkableRadius, *compact)) return Fail(error, "cannot erode the area");

        std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> layers(rcAllocHeightfieldLayerSet());
        if (!layers || !rcBuildHeightfieldLayers(&context_, *compact, cfg.borderSize, cfg.walkableHeight, *layers))
            return Fail(error, "cannot build the heightfield layers");

        // Floors above one another come out as separate layers of the same tile, told apart by
        // tlayer.
        for (int i = 0; i < layers->nlayers; ++i) {
            const rcHeightfieldLayer& layer = layers->layers[i];
            dtTileCacheLayerHeader header{};
            header.magic = DT_TILECACHE_MAGIC;
            header.version = DT_TILECACHE_VERSION;
            header.tx = tx;
            header.ty = tz;
            header.tlayer = i;
            rcVcopy(header.bmin, layer.bmin);
            rcVcopy(header.bmax, layer.bmax);
            // Layer sizes leave out the border, so they stay within the tile size, which
            // NavMeshBuilder::Build limits to 255 to fit these bytes.
            header.width = static_cast<unsigned char>(layer.width);
            header.height = static_cast<unsigned char>(layer.height);
            header.minx = static_cast<unsigned char>(layer.minx);
            header.maxx = static_cast<unsigned char>(layer.maxx);
            header.miny = static_cast<unsigned char>(layer.miny);
            header.maxy = static_cast<unsigned char>(layer.maxy);
            header.hmin = static_cast<unsigned short>(layer.hmin);
            header.hmax = static_cast<unsigned short>(layer.hmax);
            NavMeshData::Layer built;
            if (dtStatusFailed(dtBuildTileCacheLayer(&compressor_, &header, layer.heights, layer.areas, layer.cons,
                                                     &built.data, &built.size)))
                return Fail(error, "cannot store a tile layer");
            // Copies the pointer only; the block now belongs to whoever holds the list.
            out.push_back(built);
        }
        return true;
    }

private:
    static bool Fail(std::string& error, const char* what) {
        error = what;
        return false;
    }

    const NavMeshBuildSettings& settings_;
    const float* vertices_;
    int vertexCount_;
    const std::vector<int>& indices_;
    const float* meshMin_;
    const float* meshMax_;
    std::vector<TriangleBounds> bounds_;
    std::vector<int> tileTriangles_;
    std::vector<unsigned char> areas_;
    // False turns off Recast's logging and timers.
    rcContext context_{false};
    TileCacheCopyCompressor compressor_;
};

}  // namespace

// Expects `error` to be empty on entry, since any text in it counts as a failure once the tiles
// are merged.
std::unique_ptr<NavMeshData> NavMeshBuilder::Build(const std::vector<Vector3>& vertices,
                                                   const std::vector<int>& indices,
                                                   const NavMeshBuildSettings& settings, std::string& error) {
    if (indices.empty() || indices.size() % 3 != 0) {
        error = "no triangles to build from";
        return nullptr;
    }
    // Passing this check also proves the vertex list is not empty, which taking the address of
    // vertices[0] further down relies on.
    for (int i : indices)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) {
            error = "a triangle index lies outside the vertex list";
            return nullptr;
        }
    if (settings.cellSize <= 0 || settings.cellHeight <= 0 || settings.tileSize < 8 || settings.tileSize > 255) {
        error = "bad cell or tile size";
        return nullptr;
    }

    float meshMin[3], meshMax[3];
    rcCalcBounds(&vertices[0].x, static_cast<int>(vertices.size()), meshMin, meshMax);
    int gridW = 0, gridH = 0;
    rcCalcGridSize(meshMin, meshMax, settings.cellSize, &gridW, &gridH);
    // Rounds up so a partly filled last tile counts: 100 cells in tiles of 32 give (100 + 31) / 32
    // = 4.
    const int tilesX = (gridW + settings.tileSize - 1) / settings.tileSize;
    const int tilesZ = (gridH + settings.tileSize - 1) / settings.tileSize;

    static_assert(sizeof(Vector3) == 3 * sizeof(float), "vertices are read as packed floats");
    // Tiles are independent: voxelise them on a few threads, then keep the
    // layers in tile order so that every build of a level is the same.
    const int tileCount = tilesX * tilesZ;
    // hardware_concurrency may return 0 when it cannot tell; the clamp makes that one worker.
    const int workers =
        WorkRunsSideBySide() ? std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4) : 1;
    // Sized before the threads start and never resized, so each worker writes to its own tile's
    // slot without a lock.
    std::vector<std::vector<NavMeshData::Layer>> tileLayers(tileCount);
    std::vector<std::string> errors(tileCount);
    std::atomic<int> next{0};
    auto work = [&] {
        TileRasteriser rasteriser(settings, vertices, indices, meshMin, meshMax);
        // Tiles are numbered row by row: with 5 across, tile 7 is (2, 1). A failure pushes the
        // counter to the end, so the other workers stop after the tile they are on.
        for (int t = next++; t < tileCount; t = next++)
            if (!rasteriser.Build(t % tilesX, t / tilesX, tileLayers[t], errors[t])) next = tileCount;
    };
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works as well; a single worker or tile starts no
    // thread.
    for (int i = 1; i < std::min(workers, tileCount); ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();

    std::vector<NavMeshData::Layer> layers;
    for (int t = 0; t < tileCount; ++t) {
        // If several tiles failed, the lowest numbered one is reported.
        if (error.empty() && !errors[t].empty()) error = errors[t];
        layers.insert(layers.end(), tileLayers[t].begin(), tileLayers[t].end());
    }
    if (!error.empty()) {
        // Tiles finished before the failure still hold their blocks, and Layer does not free them
        // itself.
        for (NavMeshData::Layer& l : layers) dtFree(l.data);
        return nullptr;
    }
    if (layers.empty()) {
        error = "nothing walkable in the geometry";
        return nullptr;
    }
    // The origin passed on is the corner from which tile (0, 0) was measured.
    return NavMeshData::Create(settings, Vector3(meshMin[0], meshMin[1], meshMin[2]), tilesX, tilesZ,
                               std::move(layers), error);
}

}  // namespace platform
