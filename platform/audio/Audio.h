#pragma once

#include <string>

namespace platform {

class AudioClip;

// Sound outside a running scene, for command-line tools.
class Audio {
public:
    // Plays the clip on the sound device and returns once it has been heard. False with the reason in `error`
    // when no device would be heard (none opens, or only SDL's silent dummy driver does).
    static bool PlayBlocking(const AudioClip& clip, std::string& error);
};

}  // namespace platform
