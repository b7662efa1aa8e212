#pragma once

#include "items/IInteractable.h"
#include "platform/core/Behaviour.h"

namespace platform {
class Animation;
class AudioClip;
class GameObject;
}  // namespace platform

namespace items {

// A safe door: used while its key's hand object is shown, it swings open
// once; used without, it rattles and shows its lock message for 3 s.
class SafeDoorUse : public platform::Behaviour, public IInteractable {
public:
    platform::GameObject* keyItem = nullptr;
    platform::GameObject* lockMessage = nullptr;
    platform::Animation* doorAnimation = nullptr;
    const platform::AudioClip* openDoorAudio = nullptr;
    const platform::AudioClip* lockDoorAudio = nullptr;
    bool isDoorOpened = false;

    bool CanInteract() const override { return !isDoorOpened; }
    void OnInteract() override;

    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Awake() override;

private:
    void Open();
    void RefuseLocked();
};

}  // namespace items
