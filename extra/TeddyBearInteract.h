/*
 * Declares an interactable whose reuse rests on hasInteracted and canInteractMultipleTimes.
 * Settings and run-time state sit side by side as public fields, while the private methods form
 * one chain, from StartScare through PlayScareClip and the HideAfter coroutine to RemoveTeddy.
 */
#pragma once

#include <string>

#include "items/IInteractable.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector3.h"

namespace platform {
class Animation;
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace platform

namespace extra {

// A teddy bear that, used, springs a jump scare: a figure appears at its
// place with a sound, stays a moment, then goes together with the bear.
class TeddyBearInteract : public platform::Behaviour, public items::IInteractable {
public:
    platform::GameObject* scareObject = nullptr;
    float scareDisplayDuration = 1;
    std::string teddyBearName = "泰迪熊";
    bool destroyAfterScare = false;
    // When left null, Start looks for a source on the bear's own object.
    platform::AudioSource* audioSource = nullptr;
    const platform::AudioClip* scareSound = nullptr;
    float scareSoundVolume = 1;
    platform::Animation* scareAnimation = nullptr;
    std::string scareAnimationName;
    bool canInteractMultipleTimes = false;
    // Decides just a log line at the end of OnInteract; CanInteract doesn't read it.
    bool disableAfterInteract = true;
    bool hasInteracted = false;
    // The pending HideAfter, empty when no hide is scheduled.
    platform::RoutineHandle scareSequence;
    // World pose read once in Start. Moving scareObject afterwards has no lasting effect, as
    // StartScare puts this pose back.
    platform::Vector3 originalScarePosition;
    platform::Quaternion originalScareRotation;
    platform::Event<> OnTeddyInteracted;
    platform::Event<> OnTeddyHidden;

    bool CanInteract() const override { return canInteractMultipleTimes || !hasInteracted; }
    void OnInteract() override;

    void InstantHideScare();
    void ResetTeddyBear();
    bool HasInteracted() const { return hasInteracted; }
    platform::GameObject* GetScareObject() const { return scareObject; }
    void ManualTriggerScare();

protected:
    void Start() override;

private:
    void StartScare();
    void PlayScareClip();
    void RemoveTeddy(bool log);
    platform::Routine HideAfter(float seconds);
};

}  // namespace extra
