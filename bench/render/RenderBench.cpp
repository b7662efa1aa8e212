/*
 * Times a whole engine frame plus its presentation, with the window, engine and scene built afresh
 * outside the timed loop on every call of the benchmark function. The window must open before the
 * engine runs frames, and it outlives the engine because it is declared first.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/meshes/TestRoom.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/render/internal/GlRenderer.h"

using namespace platform;

namespace {

// The test room filled to 300 renderers with 8 point lights, drawn at 1280 x 720. Set RENDER_BENCH_SHOT to a
// PNG path to keep a picture of the benchmarked frame.
void RoomFrame(benchmark::State& state) {
    std::string error;
    // Visible only if DISPLAY is set, even to an empty string.
    auto window = Window::Open({.width = 1280, .height = 720, .visible = std::getenv("DISPLAY") != nullptr}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    Engine::Config config;
    config.headless = true;
    config.seed = 1;
    Engine engine(config);
    engine.scenes().Register(0, "Room",
                             [](Scene& s) { content::TestRoom::Build(s, {.fillToRenderers = 300, .lamps = 8}); });
    engine.LoadSceneNow(0);
    // Three untimed frames keep the scene's first-frame work out of the figures.
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 60);
    const auto renderers = engine.scene().FindObjectsOfType<Renderer>().size();
    for (auto _ : state) {
        engine.RunFrame(1.0f / 60);
        window->Present();
    }
    state.counters["renderers"] = static_cast<double>(renderers);
    // The count from the last frame drawn, not a sum over the iterations.
    state.counters["draw_calls"] = window->renderer().lastDrawCalls();
    if (const char* shot = std::getenv("RENDER_BENCH_SHOT"); shot && !window->SaveScreenshot(shot, error))
        state.SkipWithError(("cannot write the screenshot: " + error).c_str());
}

}  // namespace

// Five runs of at least a second each, reported only as aggregates such as mean and median; the
// CPU column covers the calling thread alone.
BENCHMARK(RoomFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(1.0);
BENCHMARK_MAIN();
