#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "hunter/Crone_AI.h"
#include "items/DoorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "scenes/Scenes.h"

namespace {

// The real house after the wake-up has handed control over, Crone on her round.
struct House {
    platform::Engine engine{{.headless = true, .seed = 3}};
    hunter::Crone_AI* crone = nullptr;
    House() {
        scenes::RegisterAll(engine.scenes());
        engine.LoadSceneNow(1);
        crone = engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
        for (int i = 0; i < 60 * 30 && !(crone && crone->isActiveAndEnabled()); ++i) engine.RunFrame(1.0f / 60);
    }
};

void BM_HouseFrameWithCronePatrolling(benchmark::State& state) {
    House house;
    for (auto _ : state) house.engine.RunFrame(1.0f / 60);
    state.counters["state"] = house.crone ? static_cast<double>(house.crone->currentState) : -1;
}
BENCHMARK(BM_HouseFrameWithCronePatrolling)->Unit(benchmark::kMillisecond)->Iterations(3000);

// The worst frame: a whole new path for her and a door swinging the other way,
// whose swing ends in a rebuild of the mesh under it.
void BM_HouseFrameWithNewPathAndDoorChange(benchmark::State& state) {
    House house;
    std::vector<items::DoorController*> doors = house.engine.scene().FindObjectsOfType<items::DoorController>();
    std::vector<platform::Vector3> points;
    for (platform::Transform* p : house.crone->patrolPoints) points.push_back(p->position());
    std::size_t i = 0;
    double worst = 0;
    for (auto _ : state) {
        items::DoorController* door = doors[i % doors.size()];
        if (door->IsOpen()) door->CloseDoor();
        else door->OpenDoor();
        house.crone->agent->SetDestination(points[i % points.size()]);
        ++i;
        // The change is followed by the frames that let the swing end and the
        // mesh be rebuilt; the slowest of them all is the worst frame.
        for (int f = 0; f < 40; ++f) {
            const auto start = std::chrono::steady_clock::now();
            house.engine.RunFrame(1.0f / 60);
            worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["frames_per_iteration"] = 40;
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_HouseFrameWithNewPathAndDoorChange)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

BENCHMARK_MAIN();
