#include <benchmark/benchmark.h>

#include "hunter/Crone_AI.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "scenes/Scenes.h"

namespace {

// Whole headless frames of the real house with Crone on her round (the
// player parked out of her way), after the wake-up has handed control over.
void BM_HouseFrameWithCronePatrolling(benchmark::State& state) {
    platform::Engine engine({.headless = true, .seed = 3});
    scenes::RegisterAll(engine.scenes());
    engine.LoadSceneNow(1);
    auto* crone = engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
    for (int i = 0; i < 60 * 30 && !(crone && crone->isActiveAndEnabled()); ++i) engine.RunFrame(1.0f / 60);
    for (auto _ : state) engine.RunFrame(1.0f / 60);
    state.counters["state"] = crone ? static_cast<double>(crone->currentState) : -1;
}
BENCHMARK(BM_HouseFrameWithCronePatrolling)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
