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

    // Every play request of the current engine's sources and one-shots also goes to each subscriber, as it is
    // made; a behaviour unsubscribes when it is switched off.
    static void SubscribePlays(const void* owner, std::function<void(const PlayedSound&)> handler);
    static void UnsubscribePlays(const void* owner);

    // Sound outside a running scene, for command-line tools.
    // Plays the clip on the sound device and returns once it has been heard. False with the reason in `error`
    // when no device would be heard (none opens, or only SDL's silent dummy driver does).
    static bool PlayBlocking(const AudioClip& clip, std::string& error);
};

}  // namespace platform
