#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/internal/Mixer.h"
#include "platform/audio/internal/Spatial.h"

namespace {

// 32 looping 3D voices at `clipRate` resampled into 48 kHz stereo; one
// iteration mixes one second of audio in 512-frame callbacks.
void MixThirtyTwoVoices(benchmark::State& state, int clipRate) {
    platform::Mixer mixer(48000);
    std::vector<float> clip(static_cast<std::size_t>(clipRate));
    for (std::size_t i = 0; i < clip.size(); ++i) clip[i] = 0.3f * std::sin(0.05f * static_cast<float>(i));
    auto samples = platform::AudioClip("tone", clipRate, clip).pcm();
    std::vector<platform::MixVoice> voices;
    for (std::uint64_t i = 1; i <= 32; ++i) {
        platform::MixVoice v;
        v.id = i;
        v.samples = samples;
        v.step = clipRate / 48000.0 * (0.9 + 0.01 * static_cast<double>(i));
        v.cubic = mixer.ReadsCubic(clipRate);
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
void MixThirtyTwoVoicesForOneSecond(benchmark::State& state) { MixThirtyTwoVoices(state, 44100); }
BENCHMARK(MixThirtyTwoVoicesForOneSecond)->Unit(benchmark::kMillisecond);

// The same with clips kept at 22,050 Hz, read through the cubic.
void MixThirtyTwoHalfRateVoicesForOneSecond(benchmark::State& state) { MixThirtyTwoVoices(state, 22050); }
BENCHMARK(MixThirtyTwoHalfRateVoicesForOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
