#pragma once

#include "platform/render/PostProcessVolume.h"

namespace platform {
class Transform;
}

namespace menus {

// Darkens the edges of the picture and splits its colours as an enemy comes close: off beyond maxDistance,
// full at minDistance or nearer, eased between, and always glided toward rather than jumped to.
class PostProcessByDistance : public platform::Behaviour {
public:
    platform::Transform* targetEnemy = nullptr;
    float maxDistance = 10;
    float minDistance = 2;
    float maxChromatic = 0.5f;
    float maxVignette = 0.46f;
    float smoothSpeed = 5;
    float currentChromatic = 0;
    float currentVignette = 0;
    float targetChromatic = 0;
    float targetVignette = 0;
    platform::PostProcessVolume* volume = nullptr;
    platform::PostProcessVolume::Effect* chromatic = nullptr;
    platform::PostProcessVolume::Effect* vignette = nullptr;

    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace menus
