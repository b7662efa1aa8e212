#pragma once

#include <string>

#include "platform/core/Vector3.h"

namespace platform {

// One play request of a clip, as a trace reports what the player hears.
struct PlayedSound {
    double time = 0;     // game time of the request
    std::string clip;
    std::string source;  // the audio source's object; empty for a free-standing one-shot
    Vector3 position;
    float volume = 1;    // the source's volume times a one-shot's scale
    float pitch = 1;
    float spatialBlend = 0;  // 0: 2D, 1: 3D
};

}  // namespace platform
