/*
 * Each frame this mixes extra sound layers over a running tune. LateUpdate either silences the
 * layers and clears the chase count, or feeds that count and Crone's distance through Strength to
 * set each volume. The count carries over between frames.
 */
#include "scenes/HouseChaseLayers.h"

#include <algorithm>
#include <limits>

#include "hunter/ChaseMusicManager.h"
#include "hunter/Crone_AI.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace scenes {

namespace {
constexpr float kRampSeconds = 2;
constexpr float kRampMetres = 2;
}  // namespace

float HouseChaseLayers::Strength(const Layer& layer, float chaseSeconds, float distance) {
    const float byTime = (chaseSeconds - layer.enterAfter) / kRampSeconds;
    const float byNearness = (layer.enterWithin - distance) / kRampMetres;
    // The further-on of the two wins: with enterAfter 10 and enterWithin 6, 11 s at 5.5 m gives
    // max(0.5, 0.25) = 0.5.
    return std::clamp(std::max(byTime, byNearness), 0.0f, 1.0f);
}

void HouseChaseLayers::LateUpdate() {
    if (!tune || !platform::Alive(music) || !tune->isPlaying()) {
        for (Layer& l : layers) {
            if (l.source->isPlaying()) l.source->Stop();
            l.source->volume = 0;
        }
        chaseSeconds_ = 0;
        return;
    }
    // A fade-out holds the count: a chase that resumes during it builds on.
    if (music->isPlayingChaseMusic) chaseSeconds_ += platform::Time::deltaTime();
    const float distance = platform::Alive(crone) && player
                               ? platform::Vector3::Distance(crone->transform().position(), player->position())
                               : std::numeric_limits<float>::max();
    // A maximum of zero would divide by zero, so it silences the layers instead.
    const float fade = music->maxVolume > 0 ? tune->volume / music->maxVolume : 0.0f;
    for (Layer& l : layers) {
        // A layer starts even at strength 0, so it is already in step when it becomes audible.
        if (!l.source->isPlaying()) {
            l.source->SetTime(tune->time());
            l.source->Play();
        }
        l.source->volume = l.volume * fade * Strength(l, chaseSeconds_, distance);
    }
}

}  // namespace scenes
