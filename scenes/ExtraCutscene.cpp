/*
 * Sets up the arrival scene: a hinged door with its two clips, a brick wall, a second camera and
 * the controller that is given them all. Nothing is played here; the door's animation does not
 * start by itself and the camera is switched off. The madman and the player come from outside and
 * are only referred to.
 */
#include "scenes/ExtraCutscene.h"

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/sounds/Sounds.h"
#include "content/textures/Textures.h"
#include "extra/CutsceneController.h"
#include "extra/MadEnemyAI.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "scenes/ExtraLayout.h"
#include "scenes/ExtraYard.h"
#include "scenes/Layers.h"

namespace scenes {

using platform::GameObject;
using platform::Material;
using L = ExtraLayout;

void AddExtraCutscene(platform::Scene& scene, GameObject* player, extra::MadEnemyAI& madman) {
    const Material oak{.color = {0.28f, 0.18f, 0.11f, 1}, .texture = content::Textures::WoodPlanksTexture(),
                       .roughness = 0.7f};
    const Material brick{.color = {0.38f, 0.18f, 0.13f, 1}, .texture = content::Textures::PlasterTexture(),
                         .textureScale = {3, 2}, .roughness = 1};

    // The back door swings out into the yard and slams shut again.
    GameObject& door = scene.CreateObject("BackDoor");
    door.transform().SetPosition(L::kBackDoorHinge);
    // The leaf's middle is half its width, 0.55, from the hinge and half its height, 1.05, above
    // it, so it turns about its edge and stands on the hinge's level.
    content::Models::Part(door, "BackDoorLeaf", content::Meshes::Box(), {0.55f, 1.05f, 0}, {1.1f, 2.1f, 0.1f}, oak);
    auto& animation = door.AddComponent<platform::Animation>();
    animation.playAutomatically = false;
    platform::AnimationClip open("EsDoorOp", 1.5f);
    // Ends at -100 degrees, the angle at which the closing clip starts, so the door doesn't jump
    // between the two. Change both together.
    open.EulerRotation("", 0, {0, 0, 0}).EulerRotation("", 1.5f, {0, -100, 0});
    platform::AnimationClip close("DoorClq", 1.0f);
    // Swings 4 degrees past shut by 0.7 s and settles back to 0 by 1 s, which gives the slam its
    // bounce.
    close.EulerRotation("", 0, {0, -100, 0}).EulerRotation("", 0.7f, {0, 4, 0}).EulerRotation("", 1.0f, {0, 0, 0});
    animation.AddClip(open);
    animation.AddClip(close);

    // Bricked up behind the player while the madman steps out: there is no way back into the house.
    GameObject& wall = ExtraYard::Block(nullptr, "BrickedBackDoor", {-1.4f, 0, 0.2f}, {1.4f, 2.6f, 0.6f}, brick,
                                        Layers::House, false);

    GameObject& camera = scene.CreateObject("CutsceneCamera");
    camera.transform().SetPosition(L::kCutsceneCamera);
    camera.transform().SetEulerAngles({6, 204, 0});
    camera.AddComponent<platform::Camera>().depth = 2;
    camera.AddComponent<platform::AudioListener>();
    // Switched off once both components are on it, so that neither its view nor its listener
    // rivals the player's before the cutscene.
    camera.SetActive(false);

    GameObject& director = scene.CreateObject("Cutscene");
    auto& cutscene = director.AddComponent<extra::CutsceneController>();
    cutscene.doorObject = &door;
    cutscene.doorOpenSound = content::Sounds::Get("door_open");
    cutscene.doorCloseSound = content::Sounds::Get("door_close");
    // The object and its AI component are both handed over, and they belong to the same madman.
    cutscene.enemyObject = &madman.gameObject();
    cutscene.enemyAI = &madman;
    cutscene.wallObject = &wall;
    cutscene.cutsceneCamera = &camera;
    cutscene.playerObject = player;
}

}  // namespace scenes
