#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace platform

namespace noise {

// A prop the player knocks loose once, with a fall sound; it stays where it
// falls. The hunter does not hear it.
class NewDecorationScript : public platform::Behaviour {
public:
    platform::Rigidbody* rb = nullptr;
    bool isKinematicDisabled = false;
    const platform::AudioClip* fallSound = nullptr;
    platform::AudioSource* audioSource = nullptr;

    void OnTriggerEnter(platform::Collider& other) override;
    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Start() override;
};

}  // namespace noise
