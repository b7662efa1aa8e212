#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// The two long pieces, each synthesised at `sampleRate` and appended on its own
// (each takes as long as all the short sounds together).
void AddChaseMusic(std::vector<platform::AudioClip>& out, int sampleRate);
void AddHouseAmbience(std::vector<platform::AudioClip>& out, int sampleRate);

}  // namespace content
