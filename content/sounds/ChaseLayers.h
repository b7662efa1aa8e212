#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

namespace content {

// The parts laid over "chase_theme" as a chase goes on: "chase_pulse" (the
// drums), "chase_strings" (trembling strings over a low line) and
// "chase_frenzy" (shrieking slides and metal blows). Each is as long as the
// theme and on its beat, so played from the theme's time they keep with it.
void AddChaseLayers(std::vector<platform::AudioClip>& out, int sampleRate);

}  // namespace content
