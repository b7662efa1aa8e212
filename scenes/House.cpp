#include "scenes/House.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Application.h"
#include "platform/render/Camera.h"
#include "player/PlayerMovement.h"
#include "scenes/HouseCrone.h"
#include "scenes/HouseDays.h"
#include "scenes/HouseNoisesAndDoors.h"
#include "scenes/HousePlayer.h"
#include "scenes/HouseStructure.h"

namespace scenes {

void House::Build(platform::Scene& scene) {
    const bool touch = platform::Application::isTouchScheme();
    HouseStructure::Build(scene);
    platform::GameObject& body = HousePlayer::Build(scene, touch);
    auto* movement = body.GetComponent<player::PlayerMovement>();
    platform::Transform* eye = body.transform().Find("CrouchRig/HeadRig/Main Camera");

    HouseNoisesAndDoorsRefs noises;
    noises.playerFoot = body.transform().Find("Foot") ? &body.transform().Find("Foot")->gameObject() : nullptr;
    noises.playerCamera = eye ? eye->gameObject().GetComponent<platform::Camera>() : nullptr;
    noises.playerBody = &body;
    noises.usePCControl = !touch;
    AddHouseNoisesAndDoors(scene, noises);

    HouseDaysRefs days;
    days.playerBody = &body;
    days.playerMovement = movement;
    if (movement) days.playerUIs = movement->uiObjectsToHide;
    days.enemies.push_back(&AddHouseCrone(scene, {.uiObjectsToHide = days.playerUIs}));
    AddHouseDays(scene, days);
}

}  // namespace scenes
