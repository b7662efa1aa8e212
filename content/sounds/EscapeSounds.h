#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// The sounds of getting out, in two families. Crawling under a bed and out
// again, the safe refusing: heard the moment the player chooses.
void AddBedAndSafeSounds(std::vector<platform::AudioClip>& out, int sampleRate);
// The safe opening, the front door's locks giving way and the door swinging
// open on the night: each needs its key or tool in hand, so they can wait for
// one to be taken.
void AddUnlockingSounds(std::vector<platform::AudioClip>& out, int sampleRate);

}  // namespace content
