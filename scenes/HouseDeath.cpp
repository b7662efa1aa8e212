/*
 * Sets up the player's death in two steps. AddHousePlayerDeath builds the hidden blood and flash
 * images, puts PlayerDeath on the body and the death clip on the head rig. ConnectHousePlayerDeath
 * runs later, when the day manager and enemies exist, and fills in what the first step could not
 * know. Both steps record current poses as the ones to return to, so they must run before anything
 * moves.
 */
#include "scenes/HouseDeath.h"

#include "content/clips/DeathClips.h"
#include "content/textures/BloodScreen.h"
#include "days/DayManager.h"
#include "hunter/Crone_AI.h"
#include "menus/FlashFade.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerDeath.h"
#include "scenes/Layers.h"

namespace scenes {

using platform::GameObject;

namespace {

platform::Image& FullScreen(platform::Scene& s, GameObject& canvas, const char* name) {
    GameObject& o = s.CreateObject(name, &canvas.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetStretch();
    auto& image = o.AddComponent<platform::Image>();
    image.raycastTarget = false;
    // Left inactive, so the image stays unseen until something activates its object.
    o.SetActive(false);
    return image;
}

}  // namespace

HouseDeath AddHousePlayerDeath(platform::Scene& scene, const HouseDeathRefs& refs) {
    HouseDeath out;
    // Under the day cycle's black screen, over everything the player sees while playing.
    GameObject& canvasObject = scene.CreateObject("DeathCanvas");
    canvasObject.SetLayer(Layers::UI);
    // Below the 50 of DayCanvas; FrontDoorCanvas uses 40 as well.
    canvasObject.AddComponent<platform::Canvas>().sortOrder = 40;

    platform::Image& blood = FullScreen(scene, canvasObject, "BloodScreen");
    blood.sprite = content::BloodScreen::Texture();
    blood.color = {1, 1, 1, 1};
    // While she strikes the view reddens at the edges, before the blood.
    platform::Image& flash = FullScreen(scene, canvasObject, "AttackScreenEffect");
    flash.sprite = content::BloodScreen::Texture();
    flash.color = {1, 0.35f, 0.3f, 0.45f};
    for (platform::Image* image : {&blood, &flash}) image->gameObject().AddComponent<menus::FlashFade>();
    out.attackScreenEffect = &flash.gameObject();

    // Without a body the result still carries the flash, but death stays null, so check it before
    // calling ConnectHousePlayerDeath.
    if (!refs.playerBody) return out;
    auto& death = refs.playerBody->AddComponent<player::PlayerDeath>();
    death.bloodScreenImage = &blood;
    death.playerBodyTransform = &refs.playerBody->transform();
    // The body faces the way it stood at the start.
    death.bodyEulerAfterDeath = refs.playerBody->transform().eulerAngles();
    if (refs.headRig) {
        auto* animation = refs.headRig->gameObject().GetComponent<platform::Animation>();
        // An Animation already on the rig is reused with its own autoplay setting; only a new one
        // has autoplay turned off.
        if (!animation) {
            animation = &refs.headRig->gameObject().AddComponent<platform::Animation>();
            animation->playAutomatically = false;
        }
        // The clip is built from the same local position that is stored below for after the death,
        // so the rig must be at rest here.
        animation->AddClip(content::DeathClips::PlayerDie(refs.headRig->localPosition()));
        death.playerCameraAnim = animation;
        death.playerCameraTransform = refs.headRig;
        death.cameraLocalPositionAfterDeath = refs.headRig->localPosition();
    }
    out.death = &death;
    return out;
}

void ConnectHousePlayerDeath(platform::Scene& scene, player::PlayerDeath& death,
                             const std::vector<GameObject*>& enemies) {
    death.dayManager = scene.FindObjectOfType<days::DayManager>(true);
    for (GameObject* enemy : enemies) {
        // A null enemy is skipped before any push, and one without a Crone_AI still pushes a null
        // script, so index i means the same enemy in all three lists.
        if (!enemy) continue;
        GameObject& spawn = scene.CreateObject(enemy->name() + "SpawnPoint");
        spawn.transform().SetPositionAndRotation(enemy->transform().position(), enemy->transform().rotation());
        death.enemyTransforms.push_back(&enemy->transform());
        death.enemyAIScripts.push_back(enemy->GetComponent<hunter::Crone_AI>());
        death.enemySpawnPoints.push_back(&spawn.transform());
    }
}

}  // namespace scenes
