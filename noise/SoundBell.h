/*
 * Declares the bell's settings, the components it works with and the event it raises. Awake works
 * out bellTrigger, audioSource and the animation pointers from the settings, and OnTriggerEnter
 * relies on them afterwards.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Vector3.h"

namespace platform {
class Animation;
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace platform

namespace noise {

// A bell in a passage: brushing against it rings and swings it and tells the
// hunter where it hangs.
class SoundBell : public platform::Behaviour {
public:
    using BellSoundHandler = std::function<void(platform::Vector3 position)>;

    // While this is null a touch does nothing at all: no sound, no swing, no event.
    const platform::AudioClip* bellSound = nullptr;
    platform::AudioSource* customAudioSource = nullptr;
    std::string playerTag = "Player";
    platform::GameObject* bellAnimationObject = nullptr;
    float volume = 1;
    float pitch = 1;
    std::string animationName = "Klocka";
    float cooldown = 0.5f;
    platform::Collider* bellTrigger = nullptr;
    platform::Animator* animatorComponent = nullptr;
    platform::Animation* animationComponent = nullptr;
    platform::AudioSource* audioSource = nullptr;
    float lastTriggerTime = 0;

    // One event shared by all bells, so a handler learns the position but not which bell rang, and
    // must unsubscribe before it goes away.
    static inline platform::Event<platform::Vector3> OnBellSound;

    void OnTriggerEnter(platform::Collider& other) override;
    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Awake() override;

private:
    void SetUpAnimation();
    void PlayBellSound();
    void PlayBellAnimation();
    void NotifyEnemiesOfSound();
};

}  // namespace noise
