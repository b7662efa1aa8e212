#pragma once

#include <cstdint>

#include "platform/audio/AudioBus.h"
#include "platform/audio/AudioRolloffMode.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace platform {

class AudioClip;

// A sound emitter on a scene object. The fields are read every frame, so a
// volume fade or a moving object takes effect in the next mixed block.
class AudioSource : public Behaviour {
public:
    const AudioClip* clip = nullptr;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnAwake = true;
    // 0: a 2D sound, same in both ears wherever it is; 1: fully 3D.
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;
    AudioBus bus = AudioBus::Effects;

    // Plays `clip` from its start (or from a time set while stopped),
    // cutting off the clip this source was playing. No clip: nothing.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` beside the source's own clip, at volume × volumeScale.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    // The source's own clip is playing (one-shots do not count; paused is not playing).
    bool isPlaying() const;
    // Playback position of the source's own clip in seconds.
    float time() const;
    void SetTime(float seconds);

    // A fully 3D one-shot at a world position, owned by no object.
    static void PlayClipAtPoint(const AudioClip* clip, Vector3 position, float volume = 1,
                                AudioBus bus = AudioBus::Effects);

    // Engine side: the voice of the source's own clip, 0 for none.
    std::uint64_t voice() const { return voice_; }
    void ClearVoice() { voice_ = 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t voice_ = 0;
    float startTime_ = 0;
};

}  // namespace platform
