#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// Synthesises the extra area's clips at `sampleRate` and appends them.
void AddExtraSounds(std::vector<platform::AudioClip>& out, int sampleRate);

}  // namespace content
