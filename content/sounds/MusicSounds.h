#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// The long pieces, each synthesised at `sampleRate` and appended on its own
// (each of the menu's pieces takes longer than all the short sounds together).
void AddChaseMusic(std::vector<platform::AudioClip>& out, int sampleRate);
// "house_ambience", the looping bed, and the house's settling played over it
// at random: "settle_creak_1".."3" and "settle_tick_1".."2".
void AddHouseAmbience(std::vector<platform::AudioClip>& out, int sampleRate);
void AddMenuOriginal(std::vector<platform::AudioClip>& out, int sampleRate);
void AddMenuHorror(std::vector<platform::AudioClip>& out, int sampleRate);

}  // namespace content
