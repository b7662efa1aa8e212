/*
 * Assembles the playable house by calling the builders in dependency order and passing what one
 * returns to the next. The shell and the player come first, then the hand items, whose keys and
 * tools the doors, cabinets and front door need. Along the way a list of player canvases grows in
 * `days`, and the builders that hide controls are given the list as it stands at their call. The
 * Crone comes after the death effects and the canvases she refers to, and the builders that need
 * her or her AI follow.
 */
#include "scenes/House.h"

#include "hunter/Crone_AI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Application.h"
#include "platform/render/Camera.h"
#include "player/PlayerDeath.h"
#include "noise/NoiseDisplay.h"
#include "player/PlayerMovement.h"
#include "scenes/CaptureCaption.h"
#include "scenes/HouseAmbience.h"
#include "scenes/HouseCabinets.h"
#include "scenes/HouseBeds.h"
#include "scenes/HouseChaseMusic.h"
#include "scenes/HouseControls.h"
#include "scenes/HouseCrone.h"
#include "scenes/HouseDays.h"
#include "scenes/HouseFittings.h"
#include "scenes/HouseFurnishings.h"
#include "scenes/HouseDeath.h"
#include "scenes/HouseGameOver.h"
#include "scenes/HouseHeartbeat.h"
#include "scenes/HouseFootsteps.h"
#include "scenes/HouseFrontDoor.h"
#include "scenes/HouseItems.h"
#include "scenes/HouseLighting.h"
#include "scenes/HouseMenuChoices.h"
#include "scenes/HouseNoiseDisplay.h"
#include "scenes/HouseNoisesAndDoors.h"
#include "scenes/HousePlayer.h"
#include "scenes/HousePresentation.h"
#include "scenes/HouseProps.h"
#include "scenes/HouseReplay.h"
#include "scenes/HouseRoomTones.h"
#include "scenes/HouseStructure.h"
#include "scenes/HouseTraining.h"
#include "scenes/HouseTraps.h"
#include "scenes/HouseUseRay.h"

namespace scenes {

void House::Build(platform::Scene& scene) {
    const bool touch = platform::Application::isTouchScheme();
    HouseStructure::Build(scene);
    AddHouseFittings(scene);
    AddHouseFurnishings(scene);
    platform::GameObject& body = HousePlayer::Build(scene, touch);
    // Null if the body has no such component; the uses below that read through it check first.
    auto* movement = body.GetComponent<player::PlayerMovement>();
    body.AddComponent<HouseFootsteps>().movement = movement;
    // Found by path, so renaming an object on the way leaves `eye` null, and with it `camera`.
    platform::Transform* eye = body.transform().Find("CrouchRig/HeadRig/Main Camera");
    platform::Camera* camera = eye ? eye->gameObject().GetComponent<platform::Camera>() : nullptr;

    platform::GameObject* handRig = scene.Find("HandRig");
    // Must run before the doors, traps, cabinets and front door: they take their keys, tools or
    // canvas from `hands`.
    const HouseHandItems hands = AddHouseItems(scene, {.player = &body,
                                                       .eye = eye,
                                                       .handRig = handRig ? &handRig->transform() : nullptr,
                                                       .usePCControls = !touch});

    HouseNoisesAndDoorsRefs noises;
    noises.playerFoot = body.transform().Find("Foot") ? &body.transform().Find("Foot")->gameObject() : nullptr;
    noises.playerCamera = camera;
    noises.playerBody = &body;
    noises.usePCControl = !touch;
    // The same hand objects the player carries, so the doors refer to the actual keys and not to
    // copies.
    noises.doorKeys = {hands.cellarKey, hands.storeroomKey};
    platform::GameObject& doorCanvas = AddHouseNoisesAndDoors(scene, noises);

    AddHouseTraps(scene, {.player = &body, .playerMovement = movement, .playerCamera = camera, .canvas = hands.canvas});
    // Built ahead of the Crone because she is given its attack screen effect. The link the other
    // way waits for ConnectHousePlayerDeath below, once she exists.
    const HouseDeath death = AddHousePlayerDeath(scene, {.playerBody = &body, .headRig = body.transform().Find("CrouchRig/HeadRig")});

    HouseDaysRefs days;
    days.playerBody = &body;
    days.playerMovement = movement;
    days.playerEye = eye;
    // The list starts from what the movement script already hides, and the canvases made here are
    // added to it. `days` holds its own copy, so the script's list stays as it was.
    if (movement) days.playerUIs = movement->uiObjectsToHide;
    days.playerUIs.push_back(hands.canvas);
    days.playerUIs.push_back(&doorCanvas);
    const HouseNoiseDisplay noiseDisplay = AddHouseNoiseDisplay(scene, eye);
    days.playerUIs.push_back(noiseDisplay.canvas);
    days.playerUIs.push_back(
        &AddHousePresentation(scene, {.playerBody = &body, .playerCamera = camera, .touchControls = touch}));
    // Has to be in the list before the beds are built: they copy the list at that moment, and a
    // canvas added later is not in their copy.
    platform::GameObject& useCanvas = AddHouseUseRay(scene, eye, !touch);
    days.playerUIs.push_back(&useCanvas);
    // Under a bed every control goes but the hide button itself.
    days.playerUIs.push_back(
        &AddHouseBeds(scene, {.playerBody = &body, .uiObjectsToHide = days.playerUIs, .usePCControls = !touch}));
    // By now the list also holds the beds' canvas, so the hide buttons are among the things she is
    // given to hide.
    platform::GameObject& crone = AddHouseCrone(scene, {.uiObjectsToHide = days.playerUIs,
                                                        .attackScreenEffect = death.attackScreenEffect,
                                                        .trapTemplate = &BearTrapTemplate()});
    // Must precede AddHouseDays, ConnectHousePlayerDeath and the front door, which are all handed
    // this list.
    days.enemies.push_back(&crone);
    AimHouseNearnessEffects(scene, crone.transform());
    AddHouseDays(scene, days);
    if (platform::GameObject* panel = scene.Find("GameOverPanel")) AddHouseGameOverCinematic(scene, *panel, crone);

    auto* ai = crone.GetComponent<hunter::Crone_AI>();
    if (ai) {
        // Her own search by tag could land on the foot trigger, which also carries the player's tag.
        ai->playerTransform = &body.transform();
        // The eye is the camera's own transform under the crouch and head rigs, so it follows them
        // where the body's root would not.
        ai->playerHeadTransform = eye;
        ai->playerMovementScript = movement;
        ai->playerMovement = movement;  // her enabling, which would take it, has already run
        ai->playerDeath = death.death;
        noiseDisplay.display->watchedSources = {ai->footstepSource, ai->voiceSource};
    }
    // Joins the death script to the enemies, which is possible only now that both have been built.
    if (death.death) ConnectHousePlayerDeath(scene, *death.death, days.enemies);
    AddHouseCabinets(scene, {.player = &body, .safeKey = hands.safeKey, .cabinetKey = hands.cabinetKey});
    AddHouseFrontDoor(scene, {.player = &body.transform(),
                              .padlockKey = hands.padlockKey,
                              .codePaper = hands.codePaper,
                              .hammer = hands.hammer,
                              .pliers1 = hands.pliers1,
                              .pliers2 = hands.pliers2,
                              .doorKey = hands.doorKey,
                              .enemies = days.enemies});
    // `ai` is passed on unchecked from here down, so it is null for these builders if the Crone
    // has no Crone_AI.
    AddHouseChaseMusic(scene, ai, &body.transform());
    AddHouseHeartbeat(scene, ai, &body.transform());
    AddHouseCaptureCaption(scene, ai);
    AddHouseAmbience(scene);
    AddHouseRoomTones(scene, &body.transform());
    AddHouseProps(scene);
    // Added before the menu choices below, so the list they receive includes this canvas.
    days.playerUIs.push_back(&AddHouseControls(scene, eye));
    AddHouseMenuChoices(scene, {.crone = &crone,
                                .playerMovement = movement,
                                .playerUIs = days.playerUIs,
                                .touch = touch,
                                .itemSets = hands.itemSets});
    AddHouseReplay(scene, ai, body);
    AddHouseTraining(scene, ai, body, touch);
    // Kept last, so that the bake runs after the builders above have put their objects in the
    // scene.
    HouseLighting::Bake(scene);
}

}  // namespace scenes
