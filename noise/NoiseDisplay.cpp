/*
 * Turns sounds into fading marks on screen. Noises arrive two ways: through static events from
 * floors, bells and fallen objects, and from watched audio sources that Update polls for a clip
 * that starts. Both end in Show, which takes the next mark in turn, places and sizes it and
 * returns the loudness; only the event noises pass that on to the pad. Update then fades what Show
 * lit.
 */
#include "noise/NoiseDisplay.h"

#include <algorithm>
#include <cmath>

#include "noise/ObjectSoundController.h"
#include "noise/SoundBell.h"
#include "noise/SoundFloor.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/PadRumble.h"

namespace noise {

namespace {
// Marks sit this far from the centre toward the edge, in halves of the screen.
constexpr float kEdge = 0.88f;
constexpr float kSmallest = 28, kLargest = 96;  // canvas units
}  // namespace

void NoiseDisplay::OnEnable() {
    // These three are the player's own doing; a pad answers them as loud as they were.
    auto show = [this](platform::Vector3 at) { player::PadRumble::Noise(Show(at)); };
    SoundFloor::OnSoundPlayed.Subscribe(this, show);
    SoundBell::OnBellSound.Subscribe(this, show);
    ObjectSoundController::OnObjectFallenSound.Subscribe(this, show);
    watched_.assign(watchedSources.size(), {});
    // An age of fadeSeconds means a mark is spent, so Update leaves it alone. Both lists take
    // their size from marks here, so marks has to be filled before enabling and keep its size
    // while enabled.
    markAge_.assign(marks.size(), fadeSeconds);
    markLoudness_.assign(marks.size(), 0);
    for (platform::Image* m : marks)
        if (platform::Alive(m)) m->SetAlpha(0);
    if (platform::Alive(meter)) meter->SetAlpha(0);
}

void NoiseDisplay::OnDisable() {
    // The events are static and can outlive this display, so its handlers must come off.
    SoundFloor::OnSoundPlayed.Unsubscribe(this);
    SoundBell::OnBellSound.Unsubscribe(this);
    ObjectSoundController::OnObjectFallenSound.Unsubscribe(this);
    for (platform::Image* m : marks)
        if (platform::Alive(m)) m->SetAlpha(0);
    if (platform::Alive(meter)) meter->SetAlpha(0);
}

// Direction alone places the mark; distance plays no part. atan2 takes right first, so angle 0 is
// ahead: a noise straight to the right gives (0.94, 0.5), one behind (0.5, 0.06), and one at the
// listener's own spot (0.5, 0.94).
platform::Vector3 NoiseDisplay::EdgeAnchor(platform::Vector3 source) const {
    if (!listener) return {0.5f, 1, 0};
    const platform::Vector3 d = source - listener->position();
    // Turned into the player's view seen from above: right is right, ahead is up.
    const float right = platform::Vector3::Dot(d, listener->right());
    const float ahead = platform::Vector3::Dot(d, listener->forward());
    const float angle = right == 0 && ahead == 0 ? 0 : std::atan2(right, ahead);
    return {0.5f + 0.5f * kEdge * std::sin(angle), 0.5f + 0.5f * kEdge * std::cos(angle), 0};
}

float NoiseDisplay::Show(platform::Vector3 source) {
    if (marks.empty() || !listener) return 0;
    const float distance = platform::Vector3::Distance(source, listener->position());
    // Kept at 0.05 or above so a far noise still shows. With audibleDistance 25, a noise 10 away
    // gives 0.6 and, further down, a mark of 28 + 68 * 0.6 = 68.8 units.
    const float loudness = std::clamp(1 - distance / audibleDistance, 0.05f, 1.0f);
    // Marks are taken in rotation, so with three of them a fourth noise takes over the first,
    // faded or not.
    const std::size_t i = nextMark_;
    nextMark_ = (nextMark_ + 1) % marks.size();
    if (!platform::Alive(marks[i])) return loudness;
    markAge_[i] = 0;
    markLoudness_[i] = loudness;
    const platform::Vector3 anchor = EdgeAnchor(source);
    const float size = kSmallest + (kLargest - kSmallest) * loudness;
    if (auto* rect = marks[i]->gameObject().GetComponent<platform::RectTransform>())
        rect->SetFixed({anchor.x, anchor.y}, {size, size});
    marks[i]->SetAlpha(1);
    if (platform::Alive(meter)) {
        meter->SetFillAmount(loudness);
        meter->SetAlpha(1);
        meterAge_ = 0;
    }
    return loudness;
}

void NoiseDisplay::Update() {
    const float dt = platform::Time::deltaTime();
    if (watched_.size() != watchedSources.size()) watched_.assign(watchedSources.size(), {});
    for (std::size_t i = 0; i < watchedSources.size() && i < watched_.size(); ++i) {
        platform::AudioSource* source = watchedSources[i];
        if (!platform::Alive(source)) continue;
        const bool playing = source->isPlaying();
        const float time = source->time();
        // A new clip, or the same one started again from its beginning.
        if (playing && (!watched_[i].playing || time < watched_[i].time)) Show(source->transform().position());
        // Stored after the comparison, so a clip that has ended reads as not playing and its next
        // start counts.
        watched_[i] = {playing, time};
    }
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (markAge_[i] >= fadeSeconds || !platform::Alive(marks[i])) continue;
        markAge_[i] += dt;
        // Quiet marks fade from a dimmer level: at loudness 0.6, half way through, the alpha is
        // 0.5 * 0.76 = 0.38.
        marks[i]->SetAlpha(std::max(0.0f, 1 - markAge_[i] / fadeSeconds) * (0.4f + 0.6f * markLoudness_[i]));
    }
    if (platform::Alive(meter) && meterAge_ < fadeSeconds) {
        meterAge_ += dt;
        meter->SetAlpha(std::max(0.0f, 1 - meterAge_ / fadeSeconds));
    }
}

}  // namespace noise
