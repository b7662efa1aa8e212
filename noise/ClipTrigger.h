#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace noise {

// A small object that clinks when it touches the floor and removes itself a
// set time after it was made. The hunter does not hear it.
class ClipTrigger : public platform::Behaviour {
public:
    const platform::AudioClip* collisionSound = nullptr;
    float soundVolume = 0.8f;
    float destroyDelay = 120;
    platform::AudioSource* _audioSource = nullptr;

    static constexpr float DEFAULT_DESTROY_DELAY = 120;

    void OnTriggerEnter(platform::Collider& other) override;

protected:
    void Awake() override;

private:
    void AutoDestroy();
};

}  // namespace noise
