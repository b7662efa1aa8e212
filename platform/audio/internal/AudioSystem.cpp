/*
 * Keeps the list of playing voices and turns it each frame into what the mixer plays. A play
 * request is first recorded and reported, then added as a voice. BeforeUpdate advances the clocks
 * and drops finished voices; AfterLateUpdate then reads the sources' positions and fields, works
 * out gains and steps and hands the list over. The mixer keeps its own read position, which
 * follows the clock here only when a voice is new, sought or was waiting for its samples.
 */
#include "platform/audio/internal/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/BackgroundThread.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

namespace {
constexpr std::size_t kNameRoom = 64;  // more than any name in the game
}  // namespace

AudioSystem::AudioSystem()
    : recording_(Engine::Current().headless() && Engine::Current().config().keepSoundPlays) {
    // Room for any clip's or object's name, so that no play has to grow them.
    lastPlayed_.clip.reserve(kNameRoom);
    lastPlayed_.source.reserve(kNameRoom);
    if (Engine::Current().headless()) return;
    mixer_ = std::make_unique<Mixer>(SdlAudioDevice::kSampleRate);
    std::string error;
    device_ = SdlAudioDevice::Open(*mixer_, "", error);
    if (device_) return;
    std::string dummyError;
    device_ = SdlAudioDevice::Open(*mixer_, "dummy", dummyError);
    if (device_) {
        Log::Warning("Audio: no sound device (" + error + "); using SDL's silent dummy driver");
    } else {
        Log::Error("Audio: no sound device (" + error + ") and no dummy driver (" + dummyError +
                   "); sounds are timed but not heard");
        // Without a mixer AfterLateUpdate hands nothing over, while BeforeUpdate still times the
        // voices.
        mixer_.reset();
    }
}

AudioSystem::~AudioSystem() = default;

std::string AudioSystem::deviceDriver() const { return device_ ? device_->driver() : std::string(); }

AudioSystem::Voice* AudioSystem::Find(std::uint64_t id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::Find(std::uint64_t id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

// Clamping would let NaN through and spoil every gain, so NaN counts as full volume.
void AudioSystem::SetMasterVolume(float volume) { master_ = std::isnan(volume) ? 1 : std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::SetBusVolume(AudioBus bus, float volume) {
    // The enum's value is the index into buses_, so another bus needs another slot there.
    buses_[static_cast<int>(bus)] = std::isnan(volume) ? 1 : std::clamp(volume, 0.0f, 1.0f);
}

float AudioSystem::Gain(AudioBus bus) const { return muted_ ? 0 : master_ * buses_[static_cast<int>(bus)]; }

std::uint64_t AudioSystem::Start(AudioSource* source, const AudioClip& clip, float startTime, float volumeScale,
                                 bool oneShot, Vector3 position, AudioBus bus) {
    Voice v;
    // Ids rise and are never reused, and voices are added at the end and erased in place, so the
    // list stays in id order. The mixer's merge pass relies on that.
    v.id = nextId_++;
    v.source = source;
    v.samples = clip.sharedSamples();
    v.sampleRate = clip.sampleRate();
    v.length = clip.length();
    v.time = std::clamp<double>(startTime, 0, v.length);
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    // Set from the start, so the first frame's velocity is not measured from the world's origin.
    v.position = source ? source->transform().position() : position;
    v.bus = bus;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

void AudioSystem::Record(const AudioClip& clip, const AudioSource* source, Vector3 position, float volume,
                         bool oneShot, AudioBus bus) {
    // The record holds the loudness after bus and master; the report below gets the volume before
    // them. At volume 0.8 with a bus at 0.5, this stores 0.4 and the report says 0.8.
    if (recording_) plays_.push_back({clip.name(), position, volume * Gain(bus), Time::time(), oneShot, bus});
    if (!report_ && played_.HandlerCount() == 0) return;
    // Filled in place: the names keep their storage from play to play.
    PlayedSound& sound = lastPlayed_;
    sound.time = Time::time();
    sound.clip.assign(clip.name());
    if (source) sound.source.assign(source->gameObject().name());
    else sound.source.clear();
    sound.position = position;
    sound.volume = volume;
    sound.pitch = source ? source->pitch : 1;
    sound.spatialBlend = source ? source->spatialBlend : 1;
    if (report_) report_(sound);
    played_.Raise(sound);
}

std::uint64_t AudioSystem::PlayClip(AudioSource& source, const AudioClip& clip, float startTime) {
    Record(clip, &source, source.transform().position(), source.volume, false, source.bus);
    // The scale is 1 because AfterLateUpdate multiplies in the source's current volume each frame;
    // passing it here would count it twice.
    return Start(&source, clip, startTime, 1, false, {}, source.bus);
}

void AudioSystem::PlayOneShot(AudioSource& source, const AudioClip& clip, float volumeScale) {
    Record(clip, &source, source.transform().position(), source.volume * volumeScale, true, source.bus);
    Start(&source, clip, 0, volumeScale, true, {}, source.bus);
}

void AudioSystem::PlayAtPoint(const AudioClip& clip, Vector3 position, float volume, AudioBus bus) {
    Record(clip, nullptr, position, volume, true, bus);
    // With no source to read later, the volume itself travels as the voice's scale.
    Start(nullptr, clip, 0, volume, true, position, bus);
}

void AudioSystem::StopVoice(std::uint64_t voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void AudioSystem::StopSource(AudioSource& source) {
    std::erase_if(voices_, [&source](const Voice& v) { return v.source == &source; });
}

void AudioSystem::SetPaused(std::uint64_t voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

bool AudioSystem::IsPlaying(std::uint64_t voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused;
}

std::optional<float> AudioSystem::VoiceTime(std::uint64_t voice) const {
    if (const Voice* v = Find(voice)) return static_cast<float>(v->time);
    return std::nullopt;
}

bool AudioSystem::SetVoiceTime(std::uint64_t voice, float seconds) {
    Voice* v = Find(voice);
    if (!v) return false;
    v->time = std::clamp<double>(seconds, 0, v->length);
    // Tells the mixer to drop its own cursor and start from the new time; without it the move
    // would go unheard.
    ++v->seek;
    return true;
}

void AudioSystem::SetListener(AudioListener* listener) { listener_ = listener; }

Spatial::StereoGain AudioSystem::VoiceGains(std::uint64_t voice) const {
    const Voice* v = Find(voice);
    return v ? v->gains : Spatial::StereoGain{0, 0};
}

// Playback time moves at the start of the frame, so a sound started during a
// frame counts from that frame's time and ends once length ÷ pitch has passed.
void AudioSystem::BeforeUpdate() {
    if (makeNext_) {
        // Runs on the game thread and holds up this frame; AfterLateUpdate then finds the samples
        // ready.
        makeNext_->pcm();
        makeNext_.reset();
    }
    double dt = Time::unscaledDeltaTime();
    bool gamePaused = Time::timeScale() == 0;
    // Returning true removes the voice.
    std::erase_if(voices_, [&](Voice& v) {
        // A negative pitch counts as 0: the voice stands still and does not end.
        float pitch = v.source ? std::max(0.0f, v.source->pitch) : 1.0f;
        bool spatial = v.source ? v.source->spatialBlend > 0 : true;
        v.held = gamePaused && spatial;
        if (v.paused || v.held) return false;
        v.time += dt * pitch;
        if (v.time < v.length) return false;
        // One-shots ignore the source's loop flag, which belongs to its own clip.
        bool loops = v.source && !v.oneShot && v.source->loop && v.length > 0;
        if (!loops) return true;
        // Keeps the overshoot: 2.3 s into a 2 s loop goes on from 0.3 s.
        v.time = std::fmod(v.time, v.length);
        return false;
    });
}

void AudioSystem::AfterLateUpdate() {
    float dt = Time::unscaledDeltaTime();
    Vector3 listenerPosition;
    Vector3 listenerRight = Vector3::right();
    if (listener_ && Alive(&listener_->gameObject())) {
        listenerPosition = listener_->transform().position();
        listenerRight = listener_->transform().right();
    }
    // Velocity comes from the move since last frame: 0.5 units in 0.02 s is 25 units per second. A
    // zero frame time gives no velocity rather than a division by zero.
    Vector3 listenerVelocity = dt > 0 ? (listenerPosition - lastListenerPosition_) / dt : Vector3{};
    lastListenerPosition_ = listenerPosition;
    handover_.clear();
    for (Voice& v : voices_) {
        const AudioSource* s = v.source;
        Vector3 position = s ? s->transform().position() : v.position;
        // Must come before v.position is overwritten, as it still holds last frame's place.
        v.velocity = dt > 0 ? (position - v.position) / dt : Vector3{};
        v.position = position;
        // A source moved to another bus while playing is heard on the new one.
        float volume = (s ? s->volume : 1) * v.volumeScale * Gain(s ? s->bus : v.bus);
        float blend = s ? s->spatialBlend : 1;
        auto mode = s ? s->rolloffMode : AudioRolloffMode::Logarithmic;
        float minDistance = s ? s->minDistance : 1;
        float maxDistance = s ? s->maxDistance : 500;
        v.gains = Spatial::Gains(volume, blend, mode, minDistance, maxDistance, position, listenerPosition,
                                 listenerRight);
        // Gains are worked out even without a mixer, so VoiceGains answers in headless runs too.
        if (!mixer_) continue;
        float pitch = s ? std::max(0.0f, s->pitch) : 1.0f;
        if (s && blend > 0)
            pitch *= Spatial::DopplerFactor(s->dopplerLevel * blend, position, v.velocity, listenerPosition,
                                            listenerVelocity);
        MixVoice m;
        m.id = v.id;
        // Never waits for samples being made, which would stall the frame.
        m.samples = v.samples->pcmIfMade();
        // A voice that cannot be heard does not cause its samples to be made.
        if (!m.samples && v.gains.left + v.gains.right > 0) AskToMake(v);
        m.step = static_cast<double>(v.sampleRate) / mixer_->outputRate() * pitch;
        m.cubic = mixer_->ReadsCubic(v.sampleRate);
        // 1.5 s into a 22050 Hz clip is sample 33075.
        m.startSample = v.time * v.sampleRate;
        m.seek = v.seek;
        m.gainLeft = v.gains.left;
        m.gainRight = v.gains.right;
        m.loop = s && !v.oneShot && s->loop;
        m.paused = v.paused || v.held;
        handover_.push_back(std::move(m));
    }
    // Sent even when empty: the mixer keeps only voices in the newest list, so this is how stopped
    // ones fall silent. The exchange also gives back an emptied list to fill next frame.
    if (mixer_) mixer_->Exchange(handover_);
}

// A voice heard before its samples are made goes on silently, keeping its time, until they are: a loop joins
// in where it has got to. The background thread takes it ahead of what was only asked for in advance.
void AudioSystem::AskToMake(Voice& v) {
    if (v.makingAsked) return;
    // The task holds its own share of the samples, so it may finish after the voice has gone.
    if (BackgroundThread::RunFirst([samples = v.samples] { samples->pcm(); })) {
        // If the thread does not take the task and makeNext_ is already filled, makingAsked stays
        // false and the voice asks again next frame.
        v.makingAsked = true;
    } else if (!makeNext_) {
        makeNext_ = v.samples;
        v.makingAsked = true;
    }
}

void AudioSystem::SceneUnloading() {
    // Voices hold plain pointers to sources of the scene, so none may stay for the next
    // BeforeUpdate to read.
    voices_.clear();
    listener_ = nullptr;
    // Silences the mixer now rather than at the next AfterLateUpdate.
    if (mixer_) mixer_->Submit({});
}

}  // namespace platform
