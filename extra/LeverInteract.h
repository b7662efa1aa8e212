/*
 * Declares an interactable behaviour with two separate animation slots, one for the lever and one
 * for a barrier, each with its own clip name and stop flag, plus a sound. What ties uses together
 * is hasInteracted, which CanInteract reads to refuse a further pull unless repeated use is
 * allowed.
 */
#pragma once

#include <string>

#include "items/IInteractable.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace platform {
class Animation;
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace platform

namespace extra {

// A lever that, pulled, plays its own clip and sound and moves a separate
// barrier with the barrier's clip. By default it works once.
class LeverInteract : public platform::Behaviour, public items::IInteractable {
public:
    std::string leverName = "拉杆";
    platform::Animation* leverAnimation = nullptr;
    std::string leverAnimationName = "Spak";
    bool stopOtherLeverAnimations = true;
    platform::GameObject* barrierObject = nullptr;
    platform::Animation* barrierAnimation = nullptr;
    std::string barrierAnimationName = "GrindMove";
    bool stopOtherBarrierAnimations = true;
    platform::AudioSource* audioSource = nullptr;
    const platform::AudioClip* leverSound = nullptr;
    float leverSoundVolume = 1;
    bool canInteractMultipleTimes = false;
    bool disableAfterInteract = true;
    bool hasInteracted = false;
    platform::Event<> OnLeverPulled;

    // With the defaults this holds until hasInteracted is set; with canInteractMultipleTimes it
    // stays true. disableAfterInteract plays no part in the answer.
    bool CanInteract() const override { return canInteractMultipleTimes || !hasInteracted; }
    void OnInteract() override;

    void ResetLever();
    bool HasInteracted() const { return hasInteracted; }
    void ManualPlayAnimations();
    // This wrapper and the two below go straight to one private step: none consults CanInteract
    // first.
    void PlayLeverAnimationOnly() { PlayLeverAnimation(); }
    void PlayBarrierAnimationOnly() { PlayBarrierAnimation(); }
    void PlaySoundOnly() { PlayLeverSound(); }
    void ListAvailableLeverAnimations() const;
    void ListAvailableBarrierAnimations() const;

protected:
    void Start() override;

private:
    void PlayLeverAnimation();
    void PlayBarrierAnimation();
    void PlayLeverSound();
};

}  // namespace extra
