#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Mono 16-bit PCM at its own sample rate. Its length is known from the
// start, but its samples may be made only the first time they are needed: a
// long piece of music costs nothing until it is heard, and a run with no
// sound card never makes it.
class AudioClip {
public:
    using Pcm = std::vector<std::int16_t>;
    // Gives the samples; called at most once, on whichever thread first needs them.
    using Maker = std::function<std::shared_ptr<const Pcm>()>;

    // Where a clip's samples are made and kept, shared by the clip and every
    // voice playing it: once made they never change, so the mixer thread can
    // keep a voice alive even if the clip object goes away.
    class Samples {
    public:
        explicit Samples(Maker make) : make_(std::move(make)) {}
        explicit Samples(std::shared_ptr<const Pcm> made) : pcm_(std::move(made)), made_(true) {}
        // Made on this thread first if need be (or waited for, if another thread is making them).
        std::shared_ptr<const Pcm> pcm();
        // Null, and no wait, while they are not made.
        std::shared_ptr<const Pcm> pcmIfMade() const;
        // Made if need be, then decoded from -1 to 1 once and kept.
        const std::vector<float>& decoded();

    private:
        std::mutex making_;
        std::once_flag decoding_;
        std::vector<float> decoded_;
        Maker make_;
        std::shared_ptr<const Pcm> pcm_;
        // Set once `pcm_` is written; from then on it is only read.
        std::atomic<bool> made_{false};
    };

    // From samples from -1 to 1 (beyond is clipped), made now.
    AudioClip(std::string name, int sampleRate, const std::vector<float>& samples);
    // `make` must give `sampleCount` samples.
    AudioClip(std::string name, int sampleRate, int sampleCount, Maker make);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int sampleCount() const { return sampleCount_; }
    // Seconds.
    float length() const { return sampleRate_ > 0 ? static_cast<float>(sampleCount_) / sampleRate_ : 0; }

    const std::shared_ptr<Samples>& sharedSamples() const { return samples_; }
    std::shared_ptr<const Pcm> pcm() const { return samples_->pcm(); }
    std::shared_ptr<const Pcm> pcmIfMade() const { return samples_->pcmIfMade(); }
    // Decoded from -1 to 1 (made first if need be), for tools and checks: the
    // first call keeps a float copy beside the PCM, which the game never asks for.
    const std::vector<float>& samples() const { return samples_->decoded(); }

    // What one step of the PCM is worth from -1 to 1.
    static constexpr float kScale = 1.0f / 32767;

private:
    std::string name_;
    int sampleRate_;
    int sampleCount_;
    std::shared_ptr<Samples> samples_;
};

}  // namespace platform
