#pragma once

#include "items/IInteractable.h"
#include "platform/core/Behaviour.h"

namespace platform {
class AudioClip;
class AudioSource;
class GameObject;
class Image;
}  // namespace platform

namespace items {

class ItemPickupSystem;

// An install spot: used while the player holds its one item, it takes the
// item out of the hand for good and shows the installed object in its place;
// used without it, it shows a tip for a while.
class ItemInstallSystem : public platform::Behaviour, public IInteractable {
public:
    platform::GameObject* requiredHeldItem = nullptr;
    platform::GameObject* installTargetObj = nullptr;
    ItemPickupSystem* itemPickupSystem = nullptr;
    platform::Image* installTipImage = nullptr;
    float tipShowTime = 5;
    const platform::AudioClip* installSuccessAudio = nullptr;
    platform::AudioSource* audioSource = nullptr;
    bool isInstalled = false;
    platform::RoutineHandle tipHideSequence;

    bool CanInteract() const override { return !isInstalled; }
    void OnInteract() override;

    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool HoldsRequiredItem() const;
    void Install();
    void ShowTip();
    platform::Routine HideTipLater();
};

}  // namespace items
