#include "scenes/HouseChaseMusic.h"

#include "content/sounds/Sounds.h"
#include "hunter/ChaseMusicManager.h"
#include "hunter/Crone_AI.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/ChaseMusicLayers.h"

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

    AddChaseMusicLayers(o, source, music.maxVolume, crone, player).chasing = &music.isPlayingChaseMusic;
}

}  // namespace scenes
