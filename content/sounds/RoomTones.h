#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// Loops of what each kind of room sounds like when nobody moves in it:
// "room_tone_hall" (a tall clock and the draught under the front door),
// "room_tone_kitchen" (a tap dripping into the sink), "room_tone_bathroom"
// (pipes ticking and a drip that rings on the tiles), "room_tone_cellar"
// (a deep hum and slow drops echoing in the vault) and "room_tone_bedroom"
// (wind at a boarded window, a loose board rattling in it). Each is a family
// of its own: only the rooms someone walks into are ever synthesised.
void AddHallTone(std::vector<platform::AudioClip>& out, int sampleRate);
void AddKitchenTone(std::vector<platform::AudioClip>& out, int sampleRate);
void AddBathroomTone(std::vector<platform::AudioClip>& out, int sampleRate);
void AddCellarTone(std::vector<platform::AudioClip>& out, int sampleRate);
void AddBedroomTone(std::vector<platform::AudioClip>& out, int sampleRate);

}  // namespace content
