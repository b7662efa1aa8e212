#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/internal/Mixer.h"
#include "platform/audio/internal/Spatial.h"

namespace {

// 32 looping 3D voices at 44.1 kHz resampled into 48 kHz stereo; one
// iteration mixes one second of audio in 512-frame callbacks.
void MixThirtyTwoVoicesForOneSecond(benchmark::State& state) {
    platform::Mixer mixer(48000);
    std::vector<float> clip(44100);
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = 0.3f * std::sin(0.05f * static_cast<float>(i));
    auto samples = platform::AudioClip("tone", 44100, clip).pcm();
    std::vector<platform::MixVoice> voices;
    for (std::uint64_t i = 1; i <= 32; ++i) {
        platform::MixVoice v;
        v.id = i;
        v.samples = samples;
        v.step = 44100.0 / 48000 * (0.9 + 0.01 * static_cast<double>(i));
        auto g = platform::Spatial::Gains(1, 1, platform::AudioRolloffMode::Logarithmic, 1, 50,
                                          {static_cast<float>(i) - 16, 0, 5}, {}, {1, 0, 0});
        v.gainLeft = g.left;
        v.gainRight = g.right;
        v.loop = true;
        voices.push_back(v);
    }
    std::vector<float> out(1024);
    for (auto _ : state) {
        for (int block = 0; block < 48000 / 512; ++block) {
            mixer.Submit(voices);  // the game hands over a new list every frame or so
            mixer.Mix(out.data(), 512);
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(MixThirtyTwoVoicesForOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
