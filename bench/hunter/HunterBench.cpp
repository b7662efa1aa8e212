#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "hunter/Crone_AI.h"
#include "items/DoorController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "player/PlayerMovement.h"
#include "scenes/Scenes.h"

namespace {

// The real house after the wake-up has handed control over, Crone on her round.
// She is switched off while the day's wake-up plays and switched on when the
// player gets control: waiting for both keeps the wake-up out of the figures.
struct House {
    platform::Engine engine{{.headless = true, .seed = 3}};
    hunter::Crone_AI* crone = nullptr;
    House() {
        scenes::RegisterAll(engine.scenes());
        engine.LoadSceneNow(1);
        crone = engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
        auto* player = engine.scene().FindObjectOfType<player::PlayerMovement>(true);
        auto started = [&] { return crone && crone->isActiveAndEnabled() && player && player->isActiveAndEnabled(); };
        int frame = 0;
        for (; frame < 60 * 5 && started(); ++frame) engine.RunFrame(1.0f / 60);
        for (; frame < 60 * 30 && !started(); ++frame) engine.RunFrame(1.0f / 60);
    }
};

// Median, 99th percentile and worst of 3,000 frames of her round, timed one
// by one, after the first frame of her round (which plans her first path).
void ReportPatrolFrames() {
    House house;
    house.engine.RunFrame(1.0f / 60);
    constexpr int kFrames = 3000;
    std::vector<double> ms;
    ms.reserve(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        house.engine.RunFrame(1.0f / 60);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("house frame with Crone %s, %d frames: median %.3f ms, 99th percentile %.3f ms, worst %.3f ms\n",
                house.crone && house.crone->isActiveAndEnabled() ? "on her round" : "NOT ACTIVE", kFrames,
                ms[kFrames / 2], ms[kFrames * 99 / 100], ms.back());
}

void BM_HouseFrameWithCronePatrolling(benchmark::State& state) {
    House house;
    house.engine.RunFrame(1.0f / 60);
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

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ReportPatrolFrames();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
