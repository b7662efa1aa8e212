/*
 * Passes volume, mute and play-report calls on to the current engine's audio system and keeps no
 * state of its own. PlayBlocking goes another way: it builds a private mixer and device, hands
 * over a single voice and sleeps until that has played out.
 */
#include "platform/audio/Audio.h"

#include <chrono>
#include <thread>

#include "platform/audio/AudioClip.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/audio/internal/Mixer.h"
#include "platform/audio/internal/SdlAudioDevice.h"
#include "platform/core/Engine.h"

namespace platform {

void Audio::ReportPlays(std::function<void(const PlayedSound&)> report) {
    Engine::Current().System<AudioSystem>().SetPlayReport(std::move(report));
}

void Audio::SubscribePlays(const void* owner, std::function<void(const PlayedSound&)> handler) {
    Engine::Current().System<AudioSystem>().played().Subscribe(owner, std::move(handler));
}

void Audio::UnsubscribePlays(const void* owner) {
    // Does nothing when the engine has no audio system, so a late unsubscribe is harmless.
    if (AudioSystem* audio = Engine::Current().FindSystem<AudioSystem>()) audio->played().Unsubscribe(owner);
}

void Audio::SetMasterVolume(float volume) { Engine::Current().System<AudioSystem>().SetMasterVolume(volume); }
void Audio::SetBusVolume(AudioBus bus, float volume) { Engine::Current().System<AudioSystem>().SetBusVolume(bus, volume); }
void Audio::SetMuted(bool muted) { Engine::Current().System<AudioSystem>().SetMuted(muted); }
float Audio::masterVolume() { return Engine::Current().System<AudioSystem>().masterVolume(); }
float Audio::busVolume(AudioBus bus) { return Engine::Current().System<AudioSystem>().busVolume(bus); }
bool Audio::muted() { return Engine::Current().System<AudioSystem>().muted(); }

bool Audio::PlayBlocking(const AudioClip& clip, std::string& error) {
    Mixer mixer(SdlAudioDevice::kSampleRate);
    // The device is given the mixer, so the mixer is declared first and destroyed last.
    auto device = SdlAudioDevice::Open(mixer, "", error);
    // SDL only picks the dummy or disk driver when asked to; either way nothing is heard.
    if (!device || device->driver() == "dummy") {
        if (device) error = "only the silent dummy driver";
        return false;
    }
    MixVoice voice;
    voice.id = 1;
    // Made here and now if need be: the voice is submitted only once, so samples made later would
    // never reach the mixer.
    voice.samples = clip.pcm();
    // A 22050 Hz clip on a 44100 Hz output steps by 0.5, reading each sample over two frames.
    voice.step = static_cast<double>(clip.sampleRate()) / mixer.outputRate();
    voice.cubic = mixer.ReadsCubic(clip.sampleRate());
    mixer.Submit({voice});
    // The clip's length plus a little for the device's buffer to drain.
    std::this_thread::sleep_for(std::chrono::duration<double>(clip.length() + 0.25));
    return true;
}

}  // namespace platform
