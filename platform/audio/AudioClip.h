#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// Mono PCM at its own sample rate. The samples are shared, immutable, so the
// mixer thread can keep a voice alive even if the clip object goes away.
class AudioClip {
public:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int sampleCount() const { return static_cast<int>(samples_->size()); }
    const std::vector<float>& samples() const { return *samples_; }
    const std::shared_ptr<const std::vector<float>>& sharedSamples() const { return samples_; }
    // Seconds.
    float length() const { return sampleRate_ > 0 ? static_cast<float>(samples_->size()) / sampleRate_ : 0; }

private:
    std::string name_;
    int sampleRate_;
    std::shared_ptr<const std::vector<float>> samples_;
};

}  // namespace platform
