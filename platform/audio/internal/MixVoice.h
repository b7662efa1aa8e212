#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

// What the mixer needs of one playing voice, handed over from the game
// thread once a frame.
struct MixVoice {
    std::uint64_t id = 0;
    std::shared_ptr<const AudioClip::Pcm> samples;  // null: not made yet, silent until they are
    double step = 1;          // clip samples per output frame (rate ratio × pitch)
    double startSample = 0;   // where a voice new to the mixer (or seeked) begins
    std::uint32_t seek = 0;   // bumped when the game moves the playback position
    float gainLeft = 1;
    float gainRight = 1;
    bool loop = false;
    bool paused = false;
    bool cubic = false;       // read through a cubic: see Mixer::ReadsCubic
};

}  // namespace platform
