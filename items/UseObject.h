#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace items {

class IInteractable;

// The player's use ray, on the player's camera: through the centre of the
// screen it finds an IInteractable that can be used now, shows the prompt of
// the control scheme and uses it on E or the use button. One live instance.
class UseObject : public platform::Behaviour {
public:
    float interactDistance = 4;
    int interactableLayer = 0;  // hits nothing until the scene sets it
    platform::Image* pcInteractIcon = nullptr;
    platform::Image* mobileInteractIcon = nullptr;
    platform::Button* mobileInteractButton = nullptr;
    bool useMobileControls = false;
    bool showDebugLog = true;
    platform::GameObject* currentHitObject = nullptr;
    bool canShowUI = false;

    static UseObject* Instance;

    void HideAllInteractUI();
    void OnMobileInteract();

    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Detect();
    void ShowPrompts();
    void TryInteract();
    static IInteractable* InteractableOn(platform::GameObject& object);
    platform::Button* boundButton_ = nullptr;
};

}  // namespace items
