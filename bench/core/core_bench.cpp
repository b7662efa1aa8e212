// Per-frame dispatch, timed sequences and delayed calls of the engine core.
// Heap allocations of a steady frame are counted on the real house in bench/scenes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// Four behaviour classes with an empty per-frame step, and one without any.
// The step is public here so that a plain loop can call it on the same objects.
class Stepper : public platform::Behaviour {
public:
    // Left pure so that a call through a Stepper pointer stays virtual and each measured class has
    // to bring its own body.
    void Update() override = 0;
};
// N serves only to make distinct types, each with its own override, so one loop has several call
// targets.
template <int N>
class Empty : public Stepper {
public:
    // A compiler barrier: it keeps the empty body from being optimised away, yet does no work of
    // its own.
    void Update() override { benchmark::ClobberMemory(); }
};
class Passive : public platform::Behaviour {};

// The same shape of class hierarchy without the engine, as the yardstick for a bare virtual call.
struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
template <int N>
struct Plain : PlainBase {
    void Update() override { benchmark::ClobberMemory(); }
};

// Each object gets one behaviour with a step and one without, so count is the number of steps a
// frame, not of behaviours.
void BuildBehaviours(platform::Scene& s, int count) {
    for (int i = 0; i < count; ++i) {
        platform::GameObject& o = s.CreateObject("B");
        // Neighbours differ in type, so consecutive calls go to different overrides; a count of
        // 1000 gives 250 of each. MakePlain deals its types out the same way.
        switch (i % 4) {
            case 0: o.AddComponent<Empty<0>>(); break;
            case 1: o.AddComponent<Empty<1>>(); break;
            case 2: o.AddComponent<Empty<2>>(); break;
            default: o.AddComponent<Empty<3>>(); break;
        }
        o.AddComponent<Passive>();  // never visited once the first frame has shown it has no step
    }
}

std::vector<std::unique_ptr<PlainBase>> MakePlain(int count) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < count; ++i) {
        switch (i % 4) {
            case 0: objects.push_back(std::make_unique<Plain<0>>()); break;
            case 1: objects.push_back(std::make_unique<Plain<1>>()); break;
            case 2: objects.push_back(std::make_unique<Plain<2>>()); break;
            default: objects.push_back(std::make_unique<Plain<3>>()); break;
        }
    }
    return objects;
}

void BM_UpdateDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    platform::Engine engine({.headless = true});
    engine.scenes().Register(0, "Bench", [&](platform::Scene& s) { BuildBehaviours(s, count); });
    engine.LoadSceneNow(0);
    // One whole frame before timing, so that the loop below measures the settled state, with the
    // stepless behaviours already sorted out.
    engine.RunFrame(1.0f / 60);
    for (auto _ : state) engine.scene().RunUpdates();
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<PlainBase>> objects = MakePlain(count);
    for (auto _ : state)
        for (auto& o : objects) o->Update();
    state.SetItemsProcessed(state.iterations() * count);
}

class Waiter : public platform::Behaviour {
public:
    // Never finishes: each resume runs just to the next wait, so the number of live sequences
    // stays the same through all iterations.
    platform::Routine EveryFrame() {
        for (;;) co_await platform::NextFrame();
    }
};

void BM_ResumeSequencesWaitingOneFrame(benchmark::State& state) {
    const int count = 10000;
    platform::Engine engine({.headless = true});
    engine.scenes().Register(0, "Bench", [&](platform::Scene& s) {
        for (int i = 0; i < count / 100; ++i) s.CreateObject("W").AddComponent<Waiter>();
    });
    engine.LoadSceneNow(0);
    // 100 objects with 100 sequences each make up the 10000 that the item count is based on.
    for (Waiter* w : engine.scene().FindObjectsOfType<Waiter>())
        for (int i = 0; i < 100; ++i) w->StartCoroutine(w->EveryFrame());
    for (auto _ : state) {
        engine.time().BeginFrame(1.0 / 60);  // each resume needs a new frame number
        engine.scene().RunRoutines();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_FireDelayedCalls(benchmark::State& state) {
    const int count = 10000;
    platform::Engine engine({.headless = true});
    // Set by the scene builder below, so it may be used only after LoadSceneNow has run.
    platform::Behaviour* owner = nullptr;
    engine.scenes().Register(0, "Bench", [&](platform::Scene& s) { owner = &s.CreateObject("I").AddComponent<Passive>(); });
    engine.LoadSceneNow(0);
    long fired = 0;
    for (auto _ : state) {
        // Firing uses the calls up, so each iteration queues a fresh 10000. Queueing and the clock
        // step stay outside the timing, which covers RunRoutines alone.
        state.PauseTiming();
        for (int i = 0; i < count; ++i) owner->Invoke("Tick", 0.0f, [&fired] { ++fired; });
        engine.time().BeginFrame(1.0 / 60);
        state.ResumeTiming();
        engine.scene().RunRoutines();
    }
    benchmark::DoNotOptimize(fired);
    state.SetItemsProcessed(state.iterations() * count);
}

// Prints the dispatch cost beside the plain loop so the ratio is read at a glance.
void ReportRatio() {
    for (int count : {1000, 10000}) {
        auto time = [](auto&& body) {
            auto start = std::chrono::steady_clock::now();
            body();
            return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
        };
        platform::Engine engine({.headless = true});
        engine.scenes().Register(0, "Bench", [&](platform::Scene& s) { BuildBehaviours(s, count); });
        engine.LoadSceneNow(0);
        engine.RunFrame(1.0f / 60);
        // The very objects the engine dispatches to, so both sides touch the same memory. Passive
        // is no Stepper and stays out of the list.
        std::vector<Stepper*> plain = engine.scene().FindObjectsOfType<Stepper>();
        const int rounds = 2000;
        // Best of five, alternating, so a busy machine hurts both sides alike.
        double ours = 1e300, raw = 1e300;
        for (int attempt = 0; attempt < 5; ++attempt) {
            // The fastest attempt is kept, since outside disturbance can only add time.
            ours = std::min(ours, time([&] { for (int r = 0; r < rounds; ++r) engine.scene().RunUpdates(); }));
            raw = std::min(raw, time([&] { for (int r = 0; r < rounds; ++r) for (auto& p : plain) p->Update(); }));
        }
        // Each total covers rounds times count calls: 4,000,000 ns over 2000 rounds of 1000
        // behaviours is 2 ns a call.
        std::printf("dispatch of %d behaviours: %.2f ns a call, plain virtual loop over them %.2f ns (target ratio <= 1.5)\n",
                    count, ours / rounds / count, raw / rounds / count);
        // Both totals cover the same number of calls, so they can be divided as they are.
        std::printf("ratio dispatch/plain %d: %.2f\n", count, ours / raw);
    }
}

}  // namespace

BENCHMARK(BM_UpdateDispatch)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000);
BENCHMARK(BM_ResumeSequencesWaitingOneFrame);
BENCHMARK(BM_FireDelayedCalls);

// Written out instead of BENCHMARK_MAIN so that the ratio is printed before the registered
// benchmarks, whichever of them a filter selects.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    ReportRatio();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
