#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace platform {
class Animation;
class GameObject;
}  // namespace platform

namespace items {

// A cabinet door that opens by itself, once, as soon as its key is shown in
// the player's hand close enough to it.
class WeaponDoorController : public platform::Behaviour {
public:
    platform::GameObject* keyItem = nullptr;
    std::string openAnimName = "weaponDoorOpen";
    bool needNearToOpen = true;
    platform::GameObject* player = nullptr;
    float openDistance = 3;
    platform::Animation* doorAnimation = nullptr;
    bool isOpened = false;

    void ExposeFields(platform::FieldSink& sink) const override;

protected:
    void Start() override;
    void Update() override;

private:
    bool PlayerNearEnough() const;
};

}  // namespace items
