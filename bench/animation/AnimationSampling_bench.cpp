#include <benchmark/benchmark.h>

#include "platform/animation/Animation.h"
#include "platform/animation/internal/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// 20 rigs with three clips each, two of them cross-fading, as the hunter
// and the doors of the house do. One iteration is one frame's sampling.
void SampleTwentyRigs(benchmark::State& state) {
    platform::Engine engine({.headless = true, .seed = 1, .settingsPath = {}, .keepLogLines = false});
    engine.scenes().Register(0, "Bench", [](platform::Scene& s) {
        for (int i = 0; i < 20; ++i) {
            auto& rig = s.CreateObject("Rig");
            auto& body = s.CreateObject("Body", &rig.transform());
            s.CreateObject("Head", &body.transform());
            auto& a = rig.AddComponent<platform::Animation>();
            a.playAutomatically = false;
            for (const char* name : {"walk", "idle", "attack"}) {
                platform::AnimationClip c(name, 1.0f, platform::WrapMode::Loop);
                for (int k = 0; k <= 8; ++k) {
                    float t = k / 8.0f;
                    c.Position("Body", t, {0, 0.1f * k, 0}).EulerRotation("Body/Head", t, {0, 10.0f * k, 0});
                }
                a.AddClip(std::move(c));
            }
            a.Play("walk");
            a.CrossFade("idle", 1000);
        }
    });
    engine.LoadSceneNow(0);
    auto& system = engine.System<platform::AnimationSystem>();
    for (auto _ : state) system.AfterUpdate();
}
BENCHMARK(SampleTwentyRigs)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
