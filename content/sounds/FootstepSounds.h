#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// The player's steps, four of each floor the house and the yard have:
// "footstep_wood_N", "footstep_rug_N", "footstep_tile_N", "footstep_stone_N"
// and "footstep_gravel_N", N from 1 to 4.
void AddFootstepSounds(std::vector<platform::AudioClip>& out, int sampleRate);

}  // namespace content
