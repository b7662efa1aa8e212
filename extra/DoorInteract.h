#pragma once

#include <string>
#include <vector>

#include "items/IInteractable.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace platform {
class Animation;
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace platform

namespace extra {

// The way out of the extra area. It stays shut while any lock object is
// shown; with every lock gone the first use hides the player's body and cuts
// to the escape camera, and the second plays the door's opening.
class DoorInteract : public platform::Behaviour, public items::IInteractable {
public:
    std::vector<platform::GameObject*> doorLocks;
    platform::GameObject* playerObject = nullptr;
    platform::GameObject* escapeCameraObject = nullptr;
    platform::GameObject* hintPanel = nullptr;
    std::string lockHintMessage = "门被锁住了！需要先移除门锁！";
    float hintDisplayDuration = 3;
    platform::AudioSource* audioSource = nullptr;
    const platform::AudioClip* failSound = nullptr;
    const platform::AudioClip* successSound = nullptr;
    const platform::AudioClip* doorOpenSound = nullptr;
    float failSoundVolume = 1;
    float successSoundVolume = 1;
    float doorOpenSoundVolume = 1;
    platform::Animation* doorAnimation = nullptr;
    std::string doorOpenAnimationName = "EsDoorOp";
    bool stopOtherAnimations = true;
    std::string doorName = "门";
    bool isDoorOpen = false;
    bool isEscapeMode = false;
    int interactionCount = 0;
    platform::RoutineHandle hintSequence;
    platform::Event<> OnDoorOpened;

    bool CanInteract() const override { return interactionCount < 2; }
    void OnInteract() override;

    void ResetDoor();
    // The first use without the lock test and without counting it.
    void ForceOpenDoor();
    bool IsDoorOpen() const { return isDoorOpen; }
    bool IsEscapeMode() const { return isEscapeMode; }
    bool CheckAllLocksHidden() const;
    int GetInteractionCount() const { return interactionCount; }
    bool CanStillInteract() const { return interactionCount < 2; }
    void ManualPlayDoorAnimation();
    void ListAvailableAnimations() const;

    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Start() override;

private:
    void FirstStep();
    void OpeningStep();
    void ShowLockHint();
    void PlaySound(const platform::AudioClip* clip, float volume, const char* line);
    platform::Routine HideHintAfter(float seconds);
};

}  // namespace extra
