#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/internal/Mixer.h"
#include "platform/audio/internal/SdlAudioDevice.h"
#include "platform/audio/internal/Spatial.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Event.h"
#include "platform/core/PlayedSound.h"
#include "platform/core/Vector3.h"

namespace platform {

class AudioListener;
class AudioSource;

// One play request as the null device records it.
struct AudioPlay {
    std::string clip;
    Vector3 position;
    float volume;  // as heard: the source's, times its bus's and the master's, 0 while muted
    double time;   // game time of the request
    bool oneShot;
    AudioBus bus;
};

// The voices of the scene. Playback advances on the game thread by the
// frame's unscaled time times the pitch; while the game is paused (time
// scale 0) 3D voices hold still and 2D ones (menus, music) go on. Headless
// runs use a null device that only keeps that clock and records each play
// (unless the engine keeps none); otherwise the voices go to an SDL device
// through the mixer.
class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    ~AudioSystem() override;

    int order() const override { return 400; }
    void BeforeUpdate() override;
    void AfterLateUpdate() override;
    void SceneUnloading() override;

    // Source side.
    std::uint64_t PlayClip(AudioSource& source, const AudioClip& clip, float startTime);
    void PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale);
    void PlayAtPoint(const AudioClip& clip, Vector3 position, float volume, AudioBus bus);
    void StopVoice(std::uint64_t voice);
    void StopSource(AudioSource& source);
    void SetPaused(std::uint64_t voice, bool paused);
    bool IsPlaying(std::uint64_t voice) const;
    // Seconds into the clip; nothing once the voice has ended.
    std::optional<float> VoiceTime(std::uint64_t voice) const;
    // False when the voice has ended.
    bool SetVoiceTime(std::uint64_t voice, float seconds);
    void SetListener(AudioListener* listener);
    AudioListener* listener() const { return listener_; }

    void SetMasterVolume(float volume);
    void SetBusVolume(AudioBus bus, float volume);
    void SetMuted(bool muted) { muted_ = muted; }
    float masterVolume() const { return master_; }
    float busVolume(AudioBus bus) const { return buses_[static_cast<int>(bus)]; }
    bool muted() const { return muted_; }

    // Every play request goes here too, as it is made.
    void SetPlayReport(std::function<void(const PlayedSound&)> report) { report_ = std::move(report); }
    Event<const PlayedSound&>& played() { return played_; }

    // Null device records, in request order.
    const std::vector<AudioPlay>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    // The SDL driver in use, empty for the null device.
    std::string deviceDriver() const;
    std::size_t voiceCount() const { return voices_.size(); }
    // Gains of a voice as last handed to the mixer (for tests).
    Spatial::StereoGain VoiceGains(std::uint64_t voice) const;

private:
    struct Voice {
        std::uint64_t id = 0;
        AudioSource* source = nullptr;  // nullptr: free-standing at `position`
        std::shared_ptr<AudioClip::Samples> samples;
        bool makingAsked = false;
        int sampleRate = 0;
        double length = 0;
        double time = 0;
        float volumeScale = 1;
        bool oneShot = false;
        bool paused = false;
        bool held = false;  // game paused and the voice is 3D
        AudioBus bus = AudioBus::Effects;
        std::uint32_t seek = 0;
        Vector3 position;
        Vector3 velocity;
        Spatial::StereoGain gains;
    };
    Voice* Find(std::uint64_t id);
    const Voice* Find(std::uint64_t id) const;
    std::uint64_t Start(AudioSource* source, const AudioClip& clip, float startTime, float volumeScale,
                        bool oneShot, Vector3 position, AudioBus bus);
    // `source` nullptr: a free-standing one-shot at `position`.
    void Record(const AudioClip& clip, const AudioSource* source, Vector3 position, float volume, bool oneShot,
                AudioBus bus);
    void AskToMake(Voice& v);
    // What the bus and the master make of a voice's own volume.
    float Gain(AudioBus bus) const;

    std::vector<Voice> voices_;
    std::uint64_t nextId_ = 1;
    AudioListener* listener_ = nullptr;
    Vector3 lastListenerPosition_;
    std::vector<AudioPlay> plays_;
    std::function<void(const PlayedSound&)> report_;
    Event<const PlayedSound&> played_;
    PlayedSound lastPlayed_;  // what report_ and played_ are handed; they only read it
    bool recording_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<SdlAudioDevice> device_;
    std::vector<MixVoice> handover_;
    // Where no thread can make a heard voice's samples, they are made here at
    // the start of the next frame, one clip a frame, so a frame is shown first.
    std::shared_ptr<AudioClip::Samples> makeNext_;
    float master_ = 1;
    float buses_[3] = {1, 1, 1};
    bool muted_ = false;
};

}  // namespace platform
