#include "platform/audio/AudioClip.h"

namespace platform {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      samples_(std::make_shared<const std::vector<float>>(std::move(samples))) {}

}  // namespace platform
