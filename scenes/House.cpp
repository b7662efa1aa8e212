#include "scenes/House.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Application.h"
#include "platform/render/Camera.h"
#include "player/PlayerMovement.h"
#include "scenes/HouseCrone.h"
#include "scenes/HouseDays.h"
#include "scenes/HouseItems.h"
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

    platform::GameObject* handRig = scene.Find("HandRig");
    const HouseHandItems hands = AddHouseItems(scene, {.player = &body,
                                                       .eye = eye,
                                                       .handRig = handRig ? &handRig->transform() : nullptr,
                                                       .usePCControls = !touch});

    HouseNoisesAndDoorsRefs noises;
    noises.playerFoot = body.transform().Find("Foot") ? &body.transform().Find("Foot")->gameObject() : nullptr;
    noises.playerCamera = eye ? eye->gameObject().GetComponent<platform::Camera>() : nullptr;
    noises.playerBody = &body;
    noises.usePCControl = !touch;
    noises.doorKeys = {hands.cellarKey, hands.storeroomKey};
    AddHouseNoisesAndDoors(scene, noises);

    HouseDaysRefs days;
    days.playerBody = &body;
    days.playerMovement = movement;
    if (movement) days.playerUIs = movement->uiObjectsToHide;
    days.playerUIs.push_back(hands.canvas);
    days.enemies.push_back(&AddHouseCrone(scene, {.uiObjectsToHide = days.playerUIs}));
    AddHouseDays(scene, days);
}

}  // namespace scenes
