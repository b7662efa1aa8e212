#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

namespace noise {

// A plate or bottle that sounds once when it lands on the floor and tells the
// hunter where it fell.
class ObjectSoundController : public platform::Behaviour {
public:
    using ObjectFallenSound = std::function<void(platform::Vector3 position)>;

    std::vector<const platform::AudioClip*> collisionClips;
    float volume = 1;
    std::string collisionTag = "golv";
    float soundInterval = 0.2f;
    bool enableCooldown = false;
    float cooldownDuration = 20;
    platform::AudioSource* audioSource = nullptr;
    bool hasTriggered = false;
    float lastSoundTime = 0;
    float nextPlayTime = 0;

    static inline platform::Event<platform::Vector3> OnObjectFallenSound;

    void OnTriggerStay(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Start() override;

private:
    void PlaySoundIfValid();
};

}  // namespace noise
