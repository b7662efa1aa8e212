/*
 * Fades extra music layers in over a chase tune and keeps them tied to it. AddChaseMusicLayers
 * builds one looping, silent source per layer and hands them to the component; LateUpdate then
 * sets each layer's volume every frame from the tune's fade and from Strength. The chase count is
 * kept in chaseSeconds_, which grows while the chase is on and falls back to zero once the tune
 * stops.
 */
#include "scenes/ChaseMusicLayers.h"

#include <algorithm>
#include <limits>

#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace scenes {

namespace {
constexpr float kRampSeconds = 2;
constexpr float kRampMetres = 2;
}  // namespace

float ChaseMusicLayers::Strength(const Layer& layer, float chaseSeconds, float distance) {
    // For the strings (8 s, 7 m), 9 s of chase gives (9 - 8) / 2 = 0.5; a chaser at 6 m gives the
    // same 0.5 at once. The larger of the two counts, so they never add up.
    const float byTime = (chaseSeconds - layer.enterAfter) / kRampSeconds;
    const float byNearness = (layer.enterWithin - distance) / kRampMetres;
    return std::clamp(std::max(byTime, byNearness), 0.0f, 1.0f);
}

void ChaseMusicLayers::LateUpdate() {
    if (!tune || !tune->isPlaying()) {
        for (Layer& l : layers) {
            if (l.source->isPlaying()) l.source->Stop();
            l.source->volume = 0;
        }
        chaseSeconds_ = 0;
        return;
    }
    if (!chasing || *chasing) chaseSeconds_ += platform::Time::deltaTime();
    // With no live chaser or no player the distance is huge, nearness goes far below zero, and
    // time alone brings layers in.
    const float distance = platform::Alive(chaser) && player
                               ? platform::Vector3::Distance(chaser->transform().position(), player->position())
                               : std::numeric_limits<float>::max();
    // Capped at 1, so a tune louder than tuneVolume doesn't lift the layers; a tuneVolume of zero
    // mutes them instead of dividing by it.
    const float fade = tuneVolume > 0 ? std::min(1.0f, tune->volume / tuneVolume) : 0.0f;
    for (Layer& l : layers) {
        if (!l.source->isPlaying()) {
            // Set before Play, so a layer joins at the tune's present position and not at its own
            // beginning.
            l.source->SetTime(tune->time());
            l.source->Play();
        }
        l.source->volume = l.volume * fade * Strength(l, chaseSeconds_, distance);
    }
}

ChaseMusicLayers& AddChaseMusicLayers(platform::GameObject& owner, platform::AudioSource& tune, float tuneVolume,
                                      const platform::Behaviour* chaser, const platform::Transform* player) {
    auto& build = owner.AddComponent<ChaseMusicLayers>();
    build.tune = &tune;
    build.tuneVolume = tuneVolume;
    build.chaser = chaser;
    build.player = player;
    // The drums as soon as the chase is sure, the strings as it drags on or
    // the chaser closes in, the shrieks for the last rush; all together they
    // still stay clear of clipping.
    const struct {
        const char* clip;
        float after, within, volume;
    } layers[] = {{"chase_pulse", 2, 12, 0.42f}, {"chase_strings", 8, 7, 0.32f}, {"chase_frenzy", 18, 3.5f, 0.28f}};
    for (const auto& l : layers) {
        auto& source = owner.AddComponent<platform::AudioSource>();
        source.clip = content::Sounds::Get(l.clip);
        source.loop = true;
        source.spatialBlend = 0;
        source.playOnAwake = false;
        source.volume = 0;
        source.bus = tune.bus;
        build.layers.push_back({&source, l.after, l.within, l.volume});
    }
    return build;
}

}  // namespace scenes
