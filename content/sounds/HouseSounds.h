#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// Synthesises this family's clips at `sampleRate` and appends them.
void AddHouseSounds(std::vector<platform::AudioClip>& out, int sampleRate);

}  // namespace content
