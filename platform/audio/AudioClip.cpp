#include "platform/audio/AudioClip.h"

namespace platform {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      samples_(std::make_shared<const std::vector<float>>(std::move(samples))) {}

AudioClip AudioClip::FromPcm16(std::string name, int sampleRate, std::span<const std::int16_t> pcm) {
    std::vector<float> samples(pcm.size());
    for (std::size_t i = 0; i < pcm.size(); ++i) samples[i] = pcm[i] / 32768.0f;
    return AudioClip(std::move(name), sampleRate, std::move(samples));
}

}  // namespace platform
