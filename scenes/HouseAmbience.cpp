#include "scenes/HouseAmbience.h"

#include "content/sounds/Sounds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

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
}

}  // namespace scenes
