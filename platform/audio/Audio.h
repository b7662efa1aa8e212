#pragma once

#include <functional>
#include <string>

#include "platform/audio/AudioBus.h"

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

    // Volumes from 0 to 1 (others are clamped) of the current engine's sound: every voice's loudness is its
    // own times its bus's times the master's, from the next mixed block on, and the null device records plays
    // at that loudness. Muted, everything is silent and records as 0. All start at 1, unmuted.
    static void SetMasterVolume(float volume);
    static void SetBusVolume(AudioBus bus, float volume);
    static void SetMuted(bool muted);
    static float masterVolume();
    static float busVolume(AudioBus bus);
    static bool muted();

    // Sound outside a running scene, for command-line tools.
    // Plays the clip on the sound device and returns once it has been heard. False with the reason in `error`
    // when no device would be heard (none opens, or only SDL's silent dummy driver does).
    static bool PlayBlocking(const AudioClip& clip, std::string& error);
};

}  // namespace platform
