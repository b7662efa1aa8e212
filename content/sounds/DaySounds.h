#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// The day cycle's clips: "day_toll" under each title card and "wake_up" with
// the rise from bed. Synthesised at `sampleRate` and appended.
void AddDaySounds(std::vector<platform::AudioClip>& out, int sampleRate);

}  // namespace content
