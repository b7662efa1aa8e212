#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// The sounds of getting out: crawling under a bed, locks giving way, the
// safe, and the front door swinging open on the night.
void AddEscapeSounds(std::vector<platform::AudioClip>& out, int sampleRate);

}  // namespace content
