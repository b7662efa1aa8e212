#include "scenes/HouseChaseMusic.h"

#include "content/sounds/Sounds.h"
#include "hunter/ChaseMusicManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace scenes {

void AddHouseChaseMusic(platform::Scene& scene, hunter::Crone_AI* crone) {
    platform::GameObject& o = scene.CreateObject("ChaseMusic");
    // Heard the same wherever the player is: the music is in the player's head, not in the house.
    auto& source = o.AddComponent<platform::AudioSource>();
    source.spatialBlend = 0;
    source.playOnAwake = false;
    auto& music = o.AddComponent<hunter::ChaseMusicManager>();
    music.musicSource = &source;
    music.chaseMusic = content::Sounds::Get("chase_theme");
    music.maxVolume = 0.8f;
    music.targetEnemy = crone;
}

}  // namespace scenes
