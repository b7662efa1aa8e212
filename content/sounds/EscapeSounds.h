#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// The sounds of getting out, in two families. Crawling under a bed and out
// again, the safe opening or refusing: heard the moment the player chooses.
void AddBedAndSafeSounds(std::vector<platform::AudioClip>& out, int sampleRate);
// The front door's locks giving way and the door swinging open on the night:
// a lock only comes off with its tool in hand, so they can wait for a tool.
void AddFrontDoorSounds(std::vector<platform::AudioClip>& out, int sampleRate);

}  // namespace content
