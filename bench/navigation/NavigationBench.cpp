/*
 * Measures what navigation costs: building a mesh, finding a path, moving agents for a frame, and
 * cutting a door into the mesh and out again. Most cases share a synthetic two-storey house made
 * of boxes; one build uses the geometry gathered from the real house scene. The path queries run
 * on a single mesh built at first use, once through the engine's own layer and once straight
 * through Detour, so the difference is the layer's overhead. After the registered benchmarks, main
 * times that pair again call by call and prints the two side by side.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "BoxSoup.h"
#include "Figures.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/internal/NavMeshBuilder.h"
#include "platform/navigation/internal/NavMeshData.h"
#include "platform/navigation/internal/NavigationSystem.h"
#include "scenes/Scenes.h"

using platform::NavMeshBuilder;
using platform::NavMeshBuildSettings;
using platform::NavMeshData;
using platform::Vector3;

namespace {

// Height from one floor's top to the next. Floor slabs are 0.2 m thick and hang below that level,
// so the upper one spans 2.8 to 3.0 m.
constexpr float kStorey = 3.0f;

// A 30 x 20 m house of two storeys: 5 x 5 m rooms with 0.9 m doorways in
// every wall, outer walls, a piece of furniture in each room downstairs and
// a staircase up through a hole in the upper floor. About 200 boxes.
BoxSoup Level(int* boxCount = nullptr) {
    BoxSoup soup;
    int boxes = 0;
    auto add = [&](Vector3 min, Vector3 max) {
        soup.AddBox(min, max);
        ++boxes;
    };
    add(Vector3(0, -0.2f, 0), Vector3(30, 0, 20));
    // Three slabs make the upper floor and leave a hole at x 20 to 24.5, z 17 to 20, for the
    // staircase.
    add(Vector3(0, kStorey - 0.2f, 0), Vector3(30, kStorey, 17));
    add(Vector3(0, kStorey - 0.2f, 17), Vector3(20, kStorey, 20));
    add(Vector3(24.5f, kStorey - 0.2f, 17), Vector3(30, kStorey, 20));
    // Fifteen steps, 0.3 m deep and 0.2 m high: the last ends at x 24.5 and y 3.0, flush with the
    // upper slab. Changing kStorey or the step sizes breaks that join.
    for (int i = 1; i <= 15; ++i)
        add(Vector3(20 + (i - 1) * 0.3f, -0.2f, 17.5f), Vector3(20 + i * 0.3f, 0.2f * i, 19));
    for (int floor = 0; floor < 2; ++floor) {
        const float y0 = floor * kStorey, y1 = y0 + 2.6f;
        add(Vector3(-0.2f, y0, 0), Vector3(0, y1, 20));
        add(Vector3(30, y0, 0), Vector3(30.2f, y1, 20));
        add(Vector3(0, y0, -0.2f), Vector3(30, y1, 0));
        add(Vector3(0, y0, 20), Vector3(30, y1, 20.2f));
        for (int line = 1; line <= 3; ++line)  // walls along x
            for (int room = 0; room < 6; ++room) {
                const float x0 = room * 5.0f, z = line * 5.0f;
                // Two pieces of wall leave the doorway between them, from 2.05 to 2.95 m into the
                // room. For room 1 that is x 7.05 to 7.95, where the door benchmark puts its leaf.
                add(Vector3(x0, y0, z - 0.1f), Vector3(x0 + 2.05f, y1, z + 0.1f));
                add(Vector3(x0 + 2.95f, y0, z - 0.1f), Vector3(x0 + 5, y1, z + 0.1f));
            }
        for (int line = 1; line <= 5; ++line)  // walls along z
            for (int room = 0; room < 4; ++room) {
                const float z0 = room * 5.0f, x = line * 5.0f;
                add(Vector3(x - 0.1f, y0, z0), Vector3(x + 0.1f, y1, z0 + 1.05f));
                add(Vector3(x - 0.1f, y0, z0 + 1.95f), Vector3(x + 0.1f, y1, z0 + 5));
            }
    }
    for (int rx = 0; rx < 6; ++rx)
        for (int rz = 0; rz < 4; ++rz)
            add(Vector3(rx * 5 + 3.0f, 0, rz * 5 + 3.0f), Vector3(rx * 5 + 4.2f, 0.8f, rz * 5 + 3.6f));
    // The sum is 4 slabs, 15 steps, 80 walls on each of two floors and 24 pieces of furniture:
    // 203.
    if (boxCount) *boxCount = boxes;
    return soup;
}

const NavMeshData& LevelMesh() {
    // Built on the first call and kept until the program ends, so all path queries run on the same
    // mesh.
    static std::unique_ptr<NavMeshData> mesh = [] {
        BoxSoup soup = Level();
        std::string error;
        return NavMeshBuilder::Build(soup.vertices, soup.indices, NavMeshBuildSettings{}, error);
    }();
    return *mesh;
}

// Centres of two ground-floor rooms. Five wall lines along z and two along x lie between them, so
// a path has to pass at least seven doorways.
const Vector3 kFrom{2.5f, 0, 2.5f};
const Vector3 kTo{27.5f, 0, 12.5f};
// Half sizes of the box searched for the nearest polygon. Two metres up from y 0 stays short of
// the upper floor at 3 m, so the ends cannot snap to the wrong storey.
const Vector3 kExtents{1.0f, 2.0f, 1.0f};

void BM_BuildHouseLevel(benchmark::State& state) {
    int boxes = 0;
    // The boxes are made once, outside the loop, so only the mesh build is timed.
    BoxSoup soup = Level(&boxes);
    int polygons = 0, layers = 0;
    for (auto _ : state) {
        std::string error;
        auto mesh = NavMeshBuilder::Build(soup.vertices, soup.indices, NavMeshBuildSettings{}, error);
        if (!mesh) state.SkipWithError(error.c_str());
        polygons = mesh->size().polygons;
        layers = mesh->size().layers;
    }
    state.counters["boxes"] = boxes;
    state.counters["layers"] = layers;
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildHouseLevel)->Unit(benchmark::kMillisecond);

// The real house's static colliders, as its scene load hands them to the build.
void BM_BuildRealHouse(benchmark::State& state) {
    platform::Engine engine({.headless = true, .seed = 1, .settingsPath = {}, .keepLogLines = false});
    scenes::RegisterAll(engine.scenes());
    engine.LoadSceneNow(1);
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    // Gathered once before the loop, which leaves the scene load and the gathering out of the
    // figure.
    engine.System<platform::NavigationSystem>().Gather(vertices, indices);
    int polygons = 0;
    for (auto _ : state) {
        std::string error;
        auto mesh = NavMeshBuilder::Build(vertices, indices, NavMeshBuildSettings{}, error);
        if (!mesh) {
            state.SkipWithError(error.c_str());
            // SkipWithError marks the run as failed but does not leave the loop; without the break
            // the null mesh would be read below.
            break;
        }
        polygons = mesh->size().polygons;
    }
    state.counters["triangles"] = static_cast<double>(indices.size() / 3);
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildRealHouse)->Unit(benchmark::kMillisecond);

int PathThroughOurLayer(std::vector<Vector3>& corners) {
    LevelMesh().CalculatePath(kFrom, kTo, kExtents, corners);
    return static_cast<int>(corners.size());
}

// The same query by hand: snap both ends to their nearest polygons, find the chain of polygons
// between them, then pull it straight into corners. It borrows the mesh's own query object and
// filter, so the two variants differ only in the layer around Detour.
int PathRawDetour() {
    const NavMeshData& mesh = LevelMesh();
    dtNavMeshQuery& q = mesh.query();
    const dtQueryFilter& filter = mesh.filter();
    // Detour takes a point as three floats, so the address of x stands for the whole vector; this
    // relies on x, y and z lying next to each other.
    Vector3 from = kFrom, to = kTo, extents = kExtents, start, end;
    // Room for 2048 polygons here and 256 corners of three floats below. The limits passed to
    // findPath and findStraightPath must match these sizes, or Detour could write past the end.
    dtPolyRef path[2048];
    float straight[256 * 3];
    int corners = 0;
    dtPolyRef startRef = 0, endRef = 0;
    q.findNearestPoly(&from.x, &extents.x, &filter, &startRef, &start.x);
    q.findNearestPoly(&to.x, &extents.x, &filter, &endRef, &end.x);
    int count = 0;
    q.findPath(startRef, endRef, &start.x, &end.x, &filter, path, &count, 2048);
    q.findStraightPath(&start.x, &end.x, path, count, straight, nullptr, nullptr, &corners, 256);
    benchmark::DoNotOptimize(straight);
    return corners;
}

void BM_PathQueryThroughOurLayer(benchmark::State& state) {
    std::vector<Vector3> corners;
    for (auto _ : state) benchmark::DoNotOptimize(PathThroughOurLayer(corners));
    state.counters["corners"] = static_cast<double>(corners.size());
}
BENCHMARK(BM_PathQueryThroughOurLayer)->Unit(benchmark::kMicrosecond);

void BM_PathQueryRawDetour(benchmark::State& state) {
    int corners = 0;
    for (auto _ : state) corners = PathRawDetour();
    state.counters["corners"] = corners;
}
BENCHMARK(BM_PathQueryRawDetour)->Unit(benchmark::kMicrosecond);

// Ten agents walking between far rooms, turned round whenever they arrive;
// the time is one whole engine frame of an otherwise empty scene.
void BM_TenAgentsMovingPerFrame(benchmark::State& state) {
    platform::Engine engine({.headless = true, .seed = 1, .settingsPath = {}, .keepLogLines = false});
    engine.scenes().Register(0, "Level", [](platform::Scene&) {});
    engine.LoadSceneNow(0);
    auto& nav = engine.System<platform::NavigationSystem>();
    BoxSoup soup = Level();
    // The scene has no geometry of its own, so the mesh is built by hand, before any agent is
    // created.
    nav.Build(soup.vertices, soup.indices);
    std::vector<platform::NavMeshAgent*> agents;
    for (int i = 0; i < 10; ++i) {
        auto& o = platform::Scene::Current().CreateObject("Agent");
        // Two rows of five in the first room; agent 6 stands at x 2.3, z 3.0.
        o.transform().SetPosition(Vector3(1.5f + (i % 5) * 0.8f, 0, 1.5f + (i / 5) * 1.5f));
        auto& agent = o.AddComponent<platform::NavMeshAgent>();
        agent.speed = 2.3f;
        agents.push_back(&agent);
    }
    std::vector<bool> outbound(agents.size(), true);
    auto steer = [&] {
        for (std::size_t i = 0; i < agents.size(); ++i) {
            platform::NavMeshAgent& a = *agents[i];
            // An agent still waiting for a path or more than half a metre from its goal is left
            // alone. One without a path falls through, which is how the first call sends them all
            // off.
            if (a.pathPending() || (a.hasPath() && a.remainingDistance() > 0.5f)) continue;
            // Goals are spaced 0.2 m apart, so the agents do not all crowd onto one point: agent 9
            // heads for z 14.3 rather than 12.5.
            a.SetDestination(outbound[i] ? kTo + Vector3(0, 0, i * 0.2f) : kFrom + Vector3(i * 0.2f, 0, 0));
            outbound[i] = !outbound[i];
        }
    };
    // Two seconds of warm-up, so that the timing starts with the agents already under way.
    for (int i = 0; i < 120; ++i) {
        steer();
        engine.RunFrame(1.0f / 60);
    }
    for (auto _ : state) {
        // Choosing new goals is kept out of the timing; only the engine frame counts.
        state.PauseTiming();
        steer();
        state.ResumeTiming();
        engine.RunFrame(1.0f / 60);
    }
}
BENCHMARK(BM_TenAgentsMovingPerFrame)->Unit(benchmark::kMicrosecond);

// A door leaf in a ground-floor doorway cut into the mesh and taken out again.
void BM_DoorObstacleCarveAndRestore(benchmark::State& state) {
    BoxSoup soup = Level();
    std::string error;
    auto mesh = NavMeshBuilder::Build(soup.vertices, soup.indices, NavMeshBuildSettings{}, error);
    // A leaf 0.9 m wide, 2 m high and 0.1 m thick, grown by 0.3 m on each side and 0.25 m
    // downwards. The box spans x 6.75 to 8.25, y -0.25 to 2.0 and z 4.65 to 5.35.
    const Vector3 center(7.5f, 1.0f - 0.125f, 5.0f), half(0.45f + 0.3f, 1.0f + 0.125f, 0.05f + 0.3f);
    // Tiles whose columns the grown box covers; only the ground-floor layer of each is rebuilt.
    const float tile = NavMeshBuildSettings{}.tileSize * NavMeshBuildSettings{}.cellSize;
    // Counts the tile indices touched along x and z and multiplies them. With tiles of 5 m, for
    // example, x 6.75 to 8.25 falls in one and z 4.65 to 5.35 in two, giving 2.
    const int columns = (static_cast<int>(std::floor((center.x + half.x) / tile)) -
                         static_cast<int>(std::floor((center.x - half.x) / tile)) + 1) *
                        (static_cast<int>(std::floor((center.z + half.z) / tile)) -
                         static_cast<int>(std::floor((center.z - half.z) / tile)) + 1);
    for (auto _ : state) {
        // The reference is needed to take the same obstacle out again, so that each iteration
        // starts from the uncut mesh.
        const auto ref = mesh->AddObstacle(center, half, 0);
        mesh->UpdateTiles();
        mesh->RemoveObstacle(ref);
        mesh->UpdateTiles();
    }
    state.counters["tiles_per_change"] = columns;
    // Two changes of that many tiles make one iteration; the inverted rate turns this into time
    // per tile. An iteration of 400 microseconds with 2 tiles gives 100 for each.
    state.counters["us_per_tile_rebuild"] =
        benchmark::Counter(2.0 * columns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DoorObstacleCarveAndRestore)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::vector<Vector3> corners;
    // Each call is timed singly, 3000 times a side, in addition to the averages the registered
    // benchmarks give.
    const bench::Figures ours = bench::TimeEach(3000, [&](int) { benchmark::DoNotOptimize(PathThroughOurLayer(corners)); });
    const bench::Figures raw = bench::TimeEach(3000, [](int) { benchmark::DoNotOptimize(PathRawDetour()); });
    bench::PrintPair("path/raw", "ours: NavMeshData::CalculatePath", ours, "raw: nearest polys, findPath, straight path",
                     raw);
    return 0;
}
