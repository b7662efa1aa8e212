#pragma once

#include <random>
#include <vector>

#include "platform/core/Behaviour.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace scenes {

// The house settling over its hum: now a far groan of the frame, now a few
// ticks in the walls, at random gaps and loudness, so the quiet is never the
// same twice. Kept well under a board under a foot, so it never passes for one.
class HouseSettling : public platform::Behaviour {
public:
    platform::AudioSource* source = nullptr;
    std::vector<const platform::AudioClip*> sounds;
    float shortestGap = 3;
    float longestGap = 10;
    float loudest = 0.24f;  // volume of the nearest-sounding settle
    float softest = 0.12f;

protected:
    void Update() override;

private:
    float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

    // Its own draws, so the house's settling takes no numbers from the game's random sequence.
    std::mt19937 random_{1};
    float untilNext_ = -1;
};

}  // namespace scenes
