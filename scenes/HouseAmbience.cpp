/*
 * Puts two audio sources on one object: a quiet loop that starts by itself, and a silent one that
 * HouseSettling uses for its creaks and ticks.
 */
#include "scenes/HouseAmbience.h"

#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/HouseSettling.h"

namespace scenes {

void AddHouseAmbience(platform::Scene& scene) {
    platform::GameObject& o = scene.CreateObject("HouseAmbience");
    auto& source = o.AddComponent<platform::AudioSource>();
    source.clip = content::Sounds::Get("house_ambience");
    source.loop = true;
    source.spatialBlend = 0;
    // Under the creaks and her steps, never over them.
    source.volume = 0.45f;
    source.playOnAwake = true;

    // A source of its own, so a creak does not replace the loop's clip or take on its volume.
    auto& settlingSource = o.AddComponent<platform::AudioSource>();
    settlingSource.spatialBlend = 0;
    settlingSource.playOnAwake = false;
    auto& settling = o.AddComponent<HouseSettling>();
    settling.source = &settlingSource;
    // Names without a clip are skipped, so `sounds` holds no nulls but may be short or empty.
    for (const char* name : {"settle_creak_1", "settle_creak_2", "settle_creak_3", "settle_tick_1", "settle_tick_2"})
        if (const platform::AudioClip* clip = content::Sounds::Get(name)) settling.sounds.push_back(clip);
}

}  // namespace scenes
