#pragma once

#include <functional>
#include <string>

namespace platform {

class AudioClip;
struct PlayedSound;

class Audio {
public:
    // From now on every play request of the current engine's sources and free-standing one-shots goes to
    // `report` as it is made (an empty function: none), headless or not.
    static void ReportPlays(std::function<void(const PlayedSound&)> report);

    // Sound outside a running scene, for command-line tools.
    // Plays the clip on the sound device and returns once it has been heard. False with the reason in `error`
    // when no device would be heard (none opens, or only SDL's silent dummy driver does).
    static bool PlayBlocking(const AudioClip& clip, std::string& error);
};

}  // namespace platform
