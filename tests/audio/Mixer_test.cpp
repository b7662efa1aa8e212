/*
 * Hands lists of voices to a Mixer and checks the floats it writes, along with the gain formulas
 * of Spatial and two SDL devices. Submit passes the full list of current voices and Mix writes
 * interleaved stereo, so frame f has its left sample at 2 * f and its right one after it. The
 * mixer knows a voice by its id and keeps its place from one list to the next. Many tests use a
 * rate of 100 or constant samples so that the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

#include "platform/audio/internal/AudioSystem.h"
#include "platform/audio/internal/Mixer.h"
#include "platform/audio/internal/SdlAudioDevice.h"
#include "platform/audio/internal/Spatial.h"
#include "platform/core/Engine.h"

namespace {

using platform::AudioRolloffMode;
using platform::Mixer;
using platform::MixVoice;

// Samples as a clip keeps them.
std::shared_ptr<const platform::AudioClip::Pcm> Pcm(const std::vector<float>& samples) {
    // The clip is a temporary; the shared pointer it hands out keeps the samples alive after it is
    // gone.
    return platform::AudioClip("test", 100, samples).pcm();
}

// A sine at half of full scale, `count` samples at `rate`.
std::vector<float> Tone(int rate, float hz, std::size_t count) {
    std::vector<float> tone(count);
    for (std::size_t i = 0; i < count; ++i)
        tone[i] = 0.5f * std::sin(2 * static_cast<float>(M_PI) * hz * static_cast<float>(i) / static_cast<float>(rate));
    return tone;
}

// With the same value in every sample, the expected mix is the sum of value * gain, wherever in
// its clip a voice has got to.
MixVoice Constant(std::uint64_t id, float value, std::size_t count, float gain = 1) {
    MixVoice v;
    v.id = id;
    v.samples = Pcm(std::vector<float>(count, value));
    v.gainLeft = v.gainRight = gain;
    return v;
}

TEST(Rolloff, FollowsTheCurveBetweenTheTwoDistances) {
    // With distances 2 and 20, the logarithmic curve is 2 / distance, so 0.5 at 4 and 0.1 at 20,
    // and the linear one is (20 - distance) / 18, so 9 / 18 = 0.5 at 11. Nearer than 2 both stay
    // at 1.
    struct Case {
        AudioRolloffMode mode;
        float distance;
        float gain;
    } cases[] = {
        {AudioRolloffMode::Logarithmic, 0.5f, 1},  {AudioRolloffMode::Logarithmic, 2, 1},
        {AudioRolloffMode::Logarithmic, 4, 0.5f},  {AudioRolloffMode::Logarithmic, 20, 0.1f},
        {AudioRolloffMode::Logarithmic, 80, 0.1f},  // held from maxDistance on
        {AudioRolloffMode::Linear, 2, 1},          {AudioRolloffMode::Linear, 11, 0.5f},
        {AudioRolloffMode::Linear, 20, 0},         {AudioRolloffMode::Linear, 40, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(platform::Spatial::Rolloff(c.mode, 2, 20, c.distance), c.gain, 1e-5f)
            << (c.mode == AudioRolloffMode::Linear ? "linear" : "log") << " at " << c.distance;
}

TEST(Rolloff, SpatialBlendMixesThe2DAndThe3DGain) {
    using platform::Spatial::Gains;
    // At blend 0 distance doesn't count: the source is 50 away with a maximum of 10 and still
    // comes through at its volume of 0.8.
    auto far2d = Gains(0.8f, 0, AudioRolloffMode::Linear, 1, 10, {0, 0, 50}, {}, {1, 0, 0});
    EXPECT_FLOAT_EQ(far2d.left, 0.8f);
    EXPECT_FLOAT_EQ(far2d.right, 0.8f);
    // Half of the 2D gain of 1 and half of the 3D gain, which is 0 at this distance, make 0.5.
    auto half = Gains(1, 0.5f, AudioRolloffMode::Linear, 1, 10, {0, 0, 50}, {}, {1, 0, 0});
    EXPECT_FLOAT_EQ(half.left, 0.5f);
    // Straight to the left and at the minimum distance, so there is no falloff and the whole gain
    // goes to one ear.
    auto left = Gains(1, 1, AudioRolloffMode::Logarithmic, 1, 10, {-1, 0, 0}, {}, {1, 0, 0});
    EXPECT_FLOAT_EQ(left.left, 1);
    EXPECT_FLOAT_EQ(left.right, 0);
}

TEST(MixerSum, NeverWrapsOnOverloadAndLeavesQuietMixesUntouched) {
    Mixer mixer(48000);
    std::vector<MixVoice> loud;
    for (std::uint64_t i = 1; i <= 32; ++i) loud.push_back(Constant(i, 1.0f, 4800));
    // The sum is now 32 - 0.9 = 31.1, far above full scale.
    loud.push_back(Constant(99, -0.9f, 4800));
    mixer.Submit(loud);
    // NaN marks the samples Mix hasn't written: an ordinary start value could pass for a mixed
    // one.
    std::vector<float> out(1024, std::numeric_limits<float>::quiet_NaN());
    mixer.Mix(out.data(), 512);
    for (float s : out) {
        ASSERT_FALSE(std::isnan(s)) << "every sample of the buffer is written";
        EXPECT_GT(s, 0.9f) << "an overload flattens near full scale, never flips sign";
        EXPECT_LE(s, 1.0f);
    }
    // 0.3 + 0.2 * 0.5 = 0.4, which must come out as it is, without being pressed down by the
    // overload handling.
    mixer.Submit({Constant(1, 0.3f, 4800), Constant(2, 0.2f, 4800, 0.5f)});
    mixer.Mix(out.data(), 512);
    EXPECT_NEAR(out[0], 0.4f, 1e-4f);
    // A gain of 3 takes this to -3, to check the negative side of the limit.
    mixer.Submit({Constant(1, -1.0f, 4800, 3)});
    mixer.Mix(out.data(), 512);
    EXPECT_LT(out[0], -0.9f);
    EXPECT_GE(out[0], -1.0f);
}

TEST(MixerSum, KeepsEachVoicesPlaceAcrossHandoversAndEndsOnceClips) {
    Mixer mixer(100);
    std::vector<float> ramp(150);
    // The value tells the sample's index: 0.149 in the output means that sample 149 was read.
    for (int i = 0; i < 150; ++i) ramp[i] = i / 1000.0f;
    MixVoice v;
    v.id = 5;
    v.samples = Pcm(ramp);
    mixer.Submit({v});
    std::vector<float> out(200);
    mixer.Mix(out.data(), 100);
    mixer.Submit({v});  // the next frame's list: same voice, same seek
    mixer.Mix(out.data(), 100);
    // The first call used up samples 0 to 99, so frames 0 to 49 of this one read 100 to 149 and
    // the clip is over at frame 50.
    EXPECT_NEAR(out[0], 0.1f, 1e-4f) << "goes on from sample 100";
    EXPECT_NEAR(out[2 * 49], 0.149f, 1e-4f);
    EXPECT_EQ(out[2 * 50], 0) << "a once clip ends with its last sample";

    // A changed seek number is what makes the mixer take up startSample. With the same number it
    // keeps its own place, as above; here it also brings back a voice that had ended.
    v.seek = 1;
    v.startSample = 10;
    v.loop = true;
    mixer.Submit({v});
    mixer.Mix(out.data(), 100);
    EXPECT_NEAR(out[0], 0.01f, 1e-4f) << "a seek starts from the new place";
    // Frame 99 reads sample 10 + 99 = 109.
    EXPECT_NEAR(out[2 * 99], (109 % 150) / 1000.0f, 1e-4f);
    v.paused = true;
    mixer.Submit({v});
    mixer.Mix(out.data(), 100);
    EXPECT_EQ(out[0], 0);
    // A voice missing from the new list is dropped, so an empty list leaves none after the next
    // mix.
    mixer.Submit({});
    mixer.Mix(out.data(), 100);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

// The game keeps a voice's time while its samples are still being made; once
// they come, the voice is heard from where the game has got to, not from its start.
TEST(MixerSum, AVoiceWithoutSamplesIsSilentThenJoinsWhereTheGameHasIt) {
    Mixer mixer(100);
    std::vector<float> ramp(150);
    for (int i = 0; i < 150; ++i) ramp[i] = i / 1000.0f;
    // Samples are left unset: this stands for a clip whose samples are still being made.
    MixVoice v;
    v.id = 3;
    mixer.Submit({v});
    // Filled with ones, so silence has to be written and can't just be what the buffer held
    // before.
    std::vector<float> out(20, 1.0f);
    mixer.Mix(out.data(), 10);
    for (float s : out) EXPECT_EQ(s, 0);
    v.startSample = 40;
    mixer.Submit({v});
    mixer.Mix(out.data(), 10);
    // The seek number stays the same, yet the voice starts at 60: until it has samples, the mixer
    // goes by the place the game gives it.
    v.startSample = 60;
    v.samples = Pcm(ramp);
    mixer.Submit({v});
    mixer.Mix(out.data(), 10);
    EXPECT_NEAR(out[0], 0.06f, 1e-4f);
    // startSample still says 60, but 10 frames have been mixed since, so the voice goes on from
    // 70.
    mixer.Submit({v});
    mixer.Mix(out.data(), 10);
    EXPECT_NEAR(out[0], 0.07f, 1e-4f) << "and from then on keeps its own place";
}

// Hums and voices are kept at half the rate the game is made at: on a device twice as fast such a clip is
// heard at its own pitch, for its own length, and looped with no click where it wraps.
TEST(MixerSum, AClipAtHalfTheDevicesRatePlaysAtItsPitchAndLengthAndLoopsSeamlessly) {
    constexpr int kClipRate = 22050, kDeviceRate = 44100, kHz = 441;
    const std::vector<float> tone = Tone(kClipRate, kHz, kClipRate / 2);  // half a second, whole cycles
    MixVoice v;
    v.id = 1;
    v.samples = platform::AudioClip("hum", kClipRate, tone).pcm();
    // The step is counted in clip samples per device frame: 22050 / 44100 = 0.5, so two frames
    // come from each sample.
    v.step = static_cast<double>(kClipRate) / kDeviceRate;
    v.cubic = Mixer(kDeviceRate).ReadsCubic(kClipRate);
    // A new mixer for each call, so the looped run doesn't pick up the place where the first one
    // left the same id.
    const auto play = [&](bool loop) {
        Mixer mixer(kDeviceRate);
        v.loop = loop;
        mixer.Submit({v});
        std::vector<float> stereo(2 * kDeviceRate);  // one second
        mixer.Mix(stereo.data(), kDeviceRate);
        std::vector<float> left(kDeviceRate);
        for (int f = 0; f < kDeviceRate; ++f) left[f] = stereo[2 * f];
        return left;
    };
    const std::vector<float> once = play(false);
    int crossings = 0, lastSounding = 0;
    for (int f = 1; f < kDeviceRate; ++f) {
        // A change of sign between neighbouring frames is a crossing. Counting stops at a quarter
        // of a second, well before the clip ends, and 441 * 2 / 4 gives about 220.
        if (f < kDeviceRate / 4 && (once[f - 1] < 0) != (once[f] < 0)) ++crossings;
        // Ends up as the last frame that isn't silent: 11025 samples at half a sample a frame last
        // 22050 frames.
        if (once[f] != 0) lastSounding = f;
    }
    EXPECT_NEAR(lastSounding, kDeviceRate / 2, 2) << "half a second, as long as the clip";
    EXPECT_NEAR(crossings, kHz / 2, 2) << "two a cycle in a quarter second: 441 Hz, not an octave off";

    const std::vector<float> looped = play(true);
    float steepest = 0, steepestAtWrap = 0;
    for (int f = 1; f < kDeviceRate; ++f) {
        const float step = std::abs(looped[f] - looped[f - 1]);
        steepest = std::max(steepest, step);
        if (std::abs(f - kDeviceRate / 2) <= 2) steepestAtWrap = std::max(steepestAtWrap, step);
    }
    EXPECT_LE(steepestAtWrap, steepest) << "the wrap is no steeper than the tone itself";
    // Both frames read the clip at 25 * 0.5 = 12.5, one on the first round and one on the second.
    EXPECT_NEAR(looped[kDeviceRate / 2 + 25], looped[25], 1e-4f) << "the second time round is the first";
}

// Stretched from 22,050 Hz to the device's rate, a clip keeps its top: a 5 kHz tone comes out as loud as it
// went in (a straight line between samples takes 1.5 dB off it) and its mirror image at 17 kHz stays 20 dB
// and more under it (a line leaves it 11 dB under).
TEST(MixerSum, AClipAtHalfTheRateKeepsItsTopWithoutAMirrorImage) {
    constexpr int kClipRate = 22050, kHz = 5000;
    const int rate = platform::SdlAudioDevice::kSampleRate;
    Mixer mixer(rate);
    EXPECT_TRUE(mixer.ReadsCubic(kClipRate));
    EXPECT_FALSE(mixer.ReadsCubic(44100)) << "the clips at the game's own rate are read as they always were";
    const std::vector<float> tone = Tone(kClipRate, kHz, kClipRate);
    MixVoice v;
    v.id = 1;
    v.samples = platform::AudioClip("tone", kClipRate, tone).pcm();
    v.step = static_cast<double>(kClipRate) / rate;
    // Set by hand here; the check above has shown that the mixer asks for it at this clip rate.
    v.cubic = true;
    v.loop = true;
    mixer.Submit({v});
    std::vector<float> stereo(2 * static_cast<std::size_t>(rate));
    mixer.Mix(stereo.data(), rate);
    // One second: the tone's own bin, and all the rest.
    double re = 0, im = 0, total = 0;
    // Correlates the output with a cosine and a sine of the tone's frequency. One full second
    // holds a whole number of cycles, so the tone doesn't spill into the rest.
    for (int f = 0; f < rate; ++f) {
        const double x = stereo[2 * static_cast<std::size_t>(f)], phase = 2 * M_PI * kHz * f / rate;
        re += x * std::cos(phase);
        im += x * std::sin(phase);
        total += x * x;
    }
    // For a sine of amplitude A over N frames, re * re + im * im is (A * N / 2) squared, so this
    // gives A * A * N / 2, the tone's share of total. The next line turns it back into A: 0.125 *
    // N gives sqrt(0.25) = 0.5, which is 0 dB.
    const double toneEnergy = 2 * (re * re + im * im) / rate;
    EXPECT_NEAR(20 * std::log10(std::sqrt(2 * toneEnergy / rate) / 0.5), 0, 0.5) << "dB against the clip";
    // Whatever isn't the tone counts as image, so any other distortion would also raise this
    // figure.
    EXPECT_LT(10 * std::log10((total - toneEnergy) / toneEnergy), -20) << "dB of images against the tone";
}

TEST(SdlDevice, DiskDriverWritesTheRealMix) {
    // The process id keeps test processes that run at the same time from writing to one file.
    auto path = std::filesystem::temp_directory_path() / ("cronehouse_mixer_disk_" + std::to_string(getpid()) + ".raw");
    std::filesystem::remove(path);
    // SDL's disk driver takes its file and delay from the environment when it is opened, so both
    // must be set before Open.
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    Mixer mixer(platform::SdlAudioDevice::kSampleRate);
    std::string error;
    {
        // The inner scope closes the device before the file is read. The mixer is declared outside
        // it, because the device goes on pulling from the mixer until it is closed.
        auto device = platform::SdlAudioDevice::Open(mixer, "disk", error);
        if (!device) GTEST_SKIP() << "SDL has no disk audio driver here: " << error;
        EXPECT_EQ(device->driver(), "disk");
        // 12000 samples at a level of 0.25, easy to tell from the silence before and after them.
        mixer.Submit({Constant(1, 0.25f, 48000 / 4, 1)});
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    std::ifstream in(path, std::ios::binary);
    std::vector<float> written;
    float s;
    while (in.read(reinterpret_cast<char*>(&s), sizeof s)) written.push_back(s);
    ASSERT_GT(written.size(), 48000u / 2) << "at least a quarter second of stereo";
    std::size_t loud = 0;
    for (float x : written) {
        EXPECT_LE(std::abs(x), 0.25f + 1e-4f);
        if (std::abs(x - 0.25f) < 1e-4f) ++loud;
    }
    // 12000 frames in two channels are 24000 samples at the clip's level. Fewer would mean a part
    // was lost, more that it was played twice.
    EXPECT_NEAR(static_cast<double>(loud), 48000 / 4 * 2, 2) << "the whole clip, in both channels";
    std::filesystem::remove(path);
}

TEST(SdlDevice, WindowedRunWithoutSoundCardFallsBackWithOneLogLine) {
    platform::Engine engine({.headless = false, .seed = 1, .settingsPath = {}, .keepLogLines = true});
    auto& audio = engine.System<platform::AudioSystem>();
    EXPECT_FALSE(audio.deviceDriver().empty()) << "a real or dummy SDL device is open";
    // An upper limit and not an exact count, since a device that opens normally may have nothing
    // to report.
    EXPECT_LE(engine.log().Count("Audio:"), 1u);
    // Which driver is open depends on the machine, so the log text is checked just for the
    // fallback.
    if (audio.deviceDriver() == "dummy") {
        EXPECT_TRUE(engine.log().Contains("dummy"));
    }
    EXPECT_TRUE(audio.plays().empty()) << "only the null device records";
}

}  // namespace
