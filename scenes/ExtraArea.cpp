/*
 * Assembles the yard scene by calling the builders of its parts and passing the results of earlier
 * ones to later ones. The player's body comes first, since items, boss, madman and exit all refer
 * to it; the sword then goes to the boss, the pliers and the brick pile to the exit, and the
 * madman to the cutscene. The list of on-screen controls is gathered along the way and must be
 * complete before the parts that hide them are built.
 */
#include "scenes/ExtraArea.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Application.h"
#include "player/PlayerMovement.h"
#include "scenes/ExtraBoss.h"
#include "scenes/ExtraCutscene.h"
#include "scenes/ExtraExit.h"
#include "scenes/ExtraItems.h"
#include "scenes/ExtraLayout.h"
#include "scenes/ExtraMadman.h"
#include "scenes/ExtraYard.h"
#include "scenes/FloorSurface.h"
#include "scenes/HousePlayer.h"
#include "scenes/HousePresentation.h"
#include "scenes/HouseControls.h"
#include "scenes/HouseUseRay.h"
#include "scenes/OpeningFade.h"
#include "scenes/PausePanel.h"

namespace scenes {

void ExtraArea::Build(platform::Scene& scene) {
    const bool touch = platform::Application::isTouchScheme();
    ExtraYard::Build(scene);

    // The house's rig, stood in the yard.
    platform::GameObject& body = HousePlayer::Build(scene, touch);
    body.transform().SetPosition(ExtraLayout::kPlayerSpawn);
    body.transform().SetEulerAngles({0, ExtraLayout::kPlayerYaw, 0});
    platform::Transform* eye = body.transform().Find("CrouchRig/HeadRig/Main Camera");
    platform::GameObject* handRig = scene.Find("HandRig");
    // The hand rig is an object of its own, so moving the body doesn't place it; it is set to the
    // eye's pose after the body has been moved and turned.
    if (handRig && eye) handRig->transform().SetPositionAndRotation(eye->position(), eye->rotation());
    auto* movement = body.GetComponent<player::PlayerMovement>();
    // Replaces the footstep clips the house's player came with, as the yard is gravel.
    if (movement) movement->footstepClips = FootstepClipsOf(FloorSurface::Gravel);

    const ExtraHandItems hands = AddExtraItems(scene, {.player = &body,
                                                       .eye = eye,
                                                       .handRig = handRig ? &handRig->transform() : nullptr,
                                                       .usePCControls = !touch});
    const ExtraBoss boss = AddExtraBoss(scene, {.player = &body, .sword = hands.sword, .touchControls = touch});

    std::vector<platform::GameObject*> controls;
    // A copy of the movement's list: what is pushed below does not reach the movement component.
    if (movement) controls = movement->uiObjectsToHide;
    controls.push_back(hands.canvas);
    controls.push_back(boss.attackControls);
    // The house's use ray: the door, chain, lever and teddy bear stand on the layer it looks at.
    controls.push_back(&AddHouseUseRay(scene, eye, !touch));
    controls.push_back(&AddHouseControls(scene, eye));

    // From here on the list is handed out, to the madman, the exit and the pause panel. A control
    // pushed later would be absent from theirs.
    extra::MadEnemyAI& madman = AddExtraMadman(scene, {.player = &body, .uiObjectsToHide = controls});
    AddExtraExit(scene, {.player = &body, .pliers = hands.pliers, .brickPile = boss.brickPile, .uiObjectsToHide = controls});
    AddExtraCutscene(scene, &body, madman);
    AddCursorAndFrameRate(scene, touch);
    // The music passed here is the outer yard object, not the boss's own piece inside it.
    AddPausePanel(scene, {.playerMovement = movement, .playerUIs = controls, .music = boss.music, .touch = touch});
    AddOpeningFade(scene);
}

}  // namespace scenes
