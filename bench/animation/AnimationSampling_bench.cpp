#include <benchmark/benchmark.h>

#include <vector>

#include "platform/animation/Animation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// 20 rigs with three clips each, cross-fading back and forth between two of
// them as the hunter does, so that most frames sample both clips. One
// iteration is one 60 Hz frame of a scene holding only the rigs. With the
// argument 1 the fade is asked for again every frame, as the hunter's
// movement code does while she walks.
void SampleTwentyRigs(benchmark::State& state) {
    const bool askEveryFrame = state.range(0) == 1;
    platform::Engine engine({.headless = true, .seed = 1, .settingsPath = {}, .keepLogLines = false});
    std::vector<platform::Animation*> rigs;
    engine.scenes().Register(0, "Bench", [&rigs](platform::Scene& s) {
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
            rigs.push_back(&a);
        }
    });
    engine.LoadSceneNow(0);
    // A 0.4 s fade started every half second: four frames in five blend.
    constexpr int kFramesPerSwitch = 30;
    int frame = 0;
    bool toIdle = false;
    for (auto _ : state) {
        bool switching = frame++ % kFramesPerSwitch == 0;
        if (switching) toIdle = !toIdle;
        if (switching || askEveryFrame)
            for (platform::Animation* a : rigs) a->CrossFade(toIdle ? "idle" : "walk", 0.4f);
        engine.RunFrame(1.0f / 60);
    }
}
BENCHMARK(SampleTwentyRigs)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
