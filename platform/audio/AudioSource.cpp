/*
 * Forwards a source's calls to the audio system, holding only the id of its own clip's voice and a
 * start time for the next Play. The id may outlive its voice; lookups then find nothing, and the
 * source counts as stopped.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/core/Engine.h"

namespace platform {

namespace {
AudioSystem& Audio() { return Engine::Current().System<AudioSystem>(); }
}  // namespace

void AudioSource::Play() {
    if (voice_) Audio().StopVoice(voice_);
    // Cleared before the early return, so a source without a clip keeps no old voice.
    voice_ = 0;
    if (!clip || !isActiveAndEnabled()) return;
    voice_ = Audio().PlayClip(*this, *clip, startTime_);
    // A start time serves one Play; the next begins at 0 again.
    startTime_ = 0;
}

void AudioSource::Stop() {
    Audio().StopSource(*this);
    voice_ = 0;
    startTime_ = 0;
}

void AudioSource::Pause() {
    if (voice_) Audio().SetPaused(voice_, true);
}

void AudioSource::UnPause() {
    if (voice_) Audio().SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    Audio().PlayOneShot(*this, *oneShot, volumeScale);
}

bool AudioSource::isPlaying() const { return voice_ && Audio().IsPlaying(voice_); }

float AudioSource::time() const {
    if (voice_)
        if (auto t = Audio().VoiceTime(voice_)) return *t;
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    if (seconds < 0) seconds = 0;
    // Stopped, the time is where the next Play starts.
    if (!voice_ || !Audio().SetVoiceTime(voice_, seconds)) startTime_ = seconds;
}

void AudioSource::PlayClipAtPoint(const AudioClip* clip, Vector3 position, float volume, AudioBus bus) {
    if (clip) Audio().PlayAtPoint(*clip, position, volume, bus);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    // Voices point back at their source, so they must go with it; Stop needs a current engine to
    // reach them.
    if (Engine::HasCurrent()) Stop();
}

}  // namespace platform
