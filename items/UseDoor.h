#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Key.h"

namespace platform {
class Button;
class Camera;
class Image;
}  // namespace platform

namespace items {

class DoorController;

// The player's door ray: finds the door in front of the camera, shows the
// prompt of the control scheme and toggles the door on E or the door button.
class UseDoor : public platform::Behaviour {
public:
    float maxInteractionDistance = 3.5f;
    int doorLayer = 0;
    platform::Key pcInteractKey = platform::Key::E;
    platform::Button* mobileInteractButton = nullptr;
    platform::Image* pcInteractIcon = nullptr;
    bool usePCControl = false;
    platform::Camera* playerCamera = nullptr;
    DoorController* _targetDoor = nullptr;

    void OnMobileButtonClick();
    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The key and the touch button alike.
    void ToggleTarget();

    platform::Button* boundButton_ = nullptr;
};

}  // namespace items
