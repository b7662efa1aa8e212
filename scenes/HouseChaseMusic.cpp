#include "scenes/HouseChaseMusic.h"

#include "content/sounds/Sounds.h"
#include "hunter/ChaseMusicManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/HouseChaseLayers.h"

namespace scenes {

void AddHouseChaseMusic(platform::Scene& scene, hunter::Crone_AI* crone, const platform::Transform* player) {
    platform::GameObject& o = scene.CreateObject("ChaseMusic");
    // Heard the same wherever the player is: the music is in the player's head, not in the house.
    auto& source = o.AddComponent<platform::AudioSource>();
    source.spatialBlend = 0;
    source.playOnAwake = false;
    source.bus = platform::AudioBus::Music;
    auto& music = o.AddComponent<hunter::ChaseMusicManager>();
    music.musicSource = &source;
    music.chaseMusic = content::Sounds::Get("chase_theme");
    music.maxVolume = 0.8f;
    music.targetEnemy = crone;

    auto& build = o.AddComponent<HouseChaseLayers>();
    build.music = &music;
    build.tune = &source;
    build.crone = crone;
    build.player = player;
    // The drums as soon as the chase is sure, the strings as it drags on or
    // she closes in, the shrieks for her last rush; all together they still
    // stay clear of clipping.
    const struct {
        const char* clip;
        float after, within, volume;
    } layers[] = {{"chase_pulse", 2, 12, 0.42f}, {"chase_strings", 8, 7, 0.32f}, {"chase_frenzy", 18, 3.5f, 0.28f}};
    for (const auto& l : layers) {
        auto& layerSource = o.AddComponent<platform::AudioSource>();
        layerSource.clip = content::Sounds::Get(l.clip);
        layerSource.loop = true;
        layerSource.spatialBlend = 0;
        layerSource.playOnAwake = false;
        layerSource.volume = 0;
        build.layers.push_back({&layerSource, l.after, l.within, l.volume});
    }
}

}  // namespace scenes
