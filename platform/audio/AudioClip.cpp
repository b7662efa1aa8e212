/*
 * Turns float samples into shared 16-bit PCM, at once or through a maker run on first use. Threads
 * that need the samples meet in pcm(), where one makes them and the others wait; the float copy is
 * built from that result.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

std::shared_ptr<const AudioClip::Pcm> Encode(const std::vector<float>& samples) {
    auto pcm = std::make_shared<AudioClip::Pcm>(samples.size());
    std::transform(samples.begin(), samples.end(), pcm->begin(), [](float x) {
        // 1 becomes 32767 and -1 becomes -32767, so -32768 is never produced.
        return static_cast<std::int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) / AudioClip::kScale));
    });
    return pcm;
}

}  // namespace

std::shared_ptr<const AudioClip::Pcm> AudioClip::Samples::pcm() {
    // Pairs with the release store below: a thread that sees the flag set also sees the finished
    // pcm_, without locking.
    if (made_.load(std::memory_order_acquire)) return pcm_;
    std::lock_guard lock(making_);
    // Another thread may have made them while this one waited for the lock.
    if (!made_.load(std::memory_order_relaxed)) {
        pcm_ = make_();
        // Frees whatever the maker had captured.
        make_ = nullptr;
        made_.store(true, std::memory_order_release);
    }
    return pcm_;
}

std::shared_ptr<const AudioClip::Pcm> AudioClip::Samples::pcmIfMade() const {
    return made_.load(std::memory_order_acquire) ? pcm_ : nullptr;
}

const std::vector<float>& AudioClip::Samples::decoded() {
    std::call_once(decoding_, [this] {
        const std::shared_ptr<const Pcm> made = pcm();
        decoded_.resize(made->size());
        std::transform(made->begin(), made->end(), decoded_.begin(), [](std::int16_t s) { return s * kScale; });
    });
    return decoded_;
}

AudioClip::AudioClip(std::string name, int sampleRate, const std::vector<float>& samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      sampleCount_(static_cast<int>(samples.size())),
      samples_(std::make_shared<Samples>(Encode(samples))) {}

AudioClip::AudioClip(std::string name, int sampleRate, int sampleCount, Maker make)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      sampleCount_(sampleCount),
      samples_(std::make_shared<Samples>(std::move(make))) {}

}  // namespace platform
