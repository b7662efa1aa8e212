#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Key.h"
#include "platform/render/TextureId.h"

namespace platform {
class AudioClip;
class AudioSource;
class Button;
class GameObject;
}  // namespace platform

namespace player {

// A bed's hiding volume: inside it, R or the hide button swaps the player's
// body for the bed's under-bed view and back. The player does not move.
class HideUnderBedTrigger : public platform::Behaviour {
public:
    platform::Button* hideButton = nullptr;
    platform::TextureId hideSprite = 0;
    platform::TextureId emergeSprite = 0;
    platform::GameObject* playerBody = nullptr;
    platform::GameObject* underBedObject = nullptr;
    std::vector<platform::GameObject*> uiObjectsToHide;
    float underBedYaw = -90;
    float emergeYaw = -90;
    const platform::AudioClip* hideSound = nullptr;
    const platform::AudioClip* emergeSound = nullptr;
    platform::Key hideKey = platform::Key::R;
    platform::AudioSource* audioSource = nullptr;
    bool isUnderBed = false;
    bool playerInTrigger = false;

    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHideButtonClicked();
    void Toggle();
    void StartHide();
    void StartEmerge();
    void UpdateButtonSprite();
    void PlaySound(const platform::AudioClip* clip);
    platform::Button* boundButton_ = nullptr;
};

}  // namespace player
