/*
 * Sets up what the menu's choices govern in the house. One manager object carries the components,
 * and apart from the outline's each is handed pointers to the objects it works on: Crone, the four
 * item layouts, three ornaments built here, two pieces of music. Acting on a choice is left to
 * those components; only the music choice is read here. The settings panel is added last because
 * it takes the music object made before it.
 */
#include "scenes/HouseMenuChoices.h"

#include <string>

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/textures/Textures.h"
#include "items/SpawnManager.h"
#include "menus/CroneShowManager.h"
#include "menus/GameSceneMusicController.h"
#include "menus/OutlineControl.h"
#include "menus/TargetObjectsVisibility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/HouseLayout.h"
#include "scenes/MenuMusic.h"
#include "scenes/PausePanel.h"

namespace scenes {

using platform::GameObject;
using platform::Material;
using platform::Vector3;

namespace {

// Far under the house: the creaks and her steps are what the player listens for.
constexpr float kMusicVolume = 0.12f;

// A dark portrait on the hall's west wall, between the two doors.
GameObject& Portrait() {
    GameObject& o = GameObject::Create("Hall Portrait");
    o.transform().SetPosition({6.06f, 1.7f, 6});
    o.transform().SetEulerAngles({0, 90, 0});
    const Material frame{.color = {0.35f, 0.24f, 0.1f, 1}, .roughness = 0.4f};
    const Material paint{.color = {0.12f, 0.1f, 0.09f, 1}, .texture = content::Textures::PlasterTexture(), .roughness = 0.9f};
    // The quarter turn points the picture's local +Z along world +X, out from the wall. Each layer
    // reaches a little further that way: the frame's front lies at 0.06 / 2 = 0.03, the canvas's
    // at 0.02 + 0.04 / 2 = 0.04. Fronts in one plane would flicker.
    content::Models::Part(o, "Frame", content::Meshes::Box(), {}, {0.8f, 1.0f, 0.06f}, frame);
    content::Models::Part(o, "Canvas", content::Meshes::Box(), {0, 0, 0.02f}, {0.66f, 0.86f, 0.04f}, paint);
    const Material face{.color = {0.55f, 0.5f, 0.45f, 1}, .roughness = 1};
    content::Models::Part(o, "Face", content::Meshes::Sphere(), {0, 0.12f, 0.045f}, {0.18f, 0.24f, 0.02f}, face);
    return o;
}

GameObject& RockingChair() {
    const Material wood{.color = {0.36f, 0.24f, 0.16f, 1}, .texture = content::Textures::WoodPlanksTexture(), .roughness = 0.6f};
    GameObject& o = content::Models::Chair(nullptr, {0.8f, 0, 0.8f}, wood);
    o.SetName("Rocking Chair");
    o.transform().SetEulerAngles({0, 45, 0});
    // Each rocker is 0.04 high and centred at 0.02, so its underside is level with the chair's
    // origin, at y 0.
    for (float x : {-0.22f, 0.22f})
        content::Models::Part(o, "Rocker", content::Meshes::Box(), {x, 0.02f, 0}, {0.04f, 0.04f, 0.7f}, wood);
    return o;
}

// A rag doll sitting against the child's pillow.
GameObject& Doll() {
    GameObject& o = GameObject::Create("Bed Doll");
    // On the quilt at the head of the bed, looking down it to the foot.
    const HouseLayout::Furniture& bed = HouseLayout::Beds()[2];
    // The bed's height lifts the doll from the bed's base to its top. The 0.4 runs along world X
    // whatever the yaw, which turns only the doll itself. Taking index 2 needs at least three beds
    // in the layout.
    o.transform().SetPosition(bed.position + Vector3{0.4f, bed.size.y + 0.05f, 0});
    o.transform().SetEulerAngles({0, bed.yaw, 0});
    const Material cloth{.color = {0.45f, 0.2f, 0.2f, 1}, .roughness = 1};
    const Material skin{.color = {0.8f, 0.75f, 0.68f, 1}, .roughness = 1};
    content::Models::Part(o, "Body", content::Meshes::Sphere(), {0, 0.1f, 0}, {0.16f, 0.2f, 0.12f}, cloth);
    content::Models::Part(o, "Head", content::Meshes::Sphere(), {0, 0.27f, 0}, {0.13f, 0.13f, 0.13f}, skin);
    return o;
}

}  // namespace

void AddHouseMenuChoices(platform::Scene& scene, const HouseMenuChoicesRefs& refs) {
    GameObject& manager = scene.CreateObject("GameManager");
    manager.AddComponent<menus::CroneShowManager>().crone = refs.crone;
    auto& spawn = manager.AddComponent<items::SpawnManager>();
    // Sets count from 0 and presets from 1, so itemSets[0] is preset 1 and itemSets[3] is preset
    // 4.
    spawn.preset1Items = refs.itemSets[0];
    spawn.preset2Items = refs.itemSets[1];
    spawn.preset3Items = refs.itemSets[2];
    spawn.preset4Items = refs.itemSets[3];
    manager.AddComponent<menus::OutlineControl>();
    manager.AddComponent<menus::TargetObjectsVisibility>().targetObjects = {&Portrait(), &RockingChair(), &Doll()};

    GameObject& music = scene.CreateObject("House Music");
    auto& pair = manager.AddComponent<menus::GameSceneMusicController>();
    // The choice is made in the main menu: in the house only one piece is ever heard.
    const bool original = menus::GameSceneMusicController::OriginalChosen();
    // Both pieces are built whatever the choice, with opposite flags: if original is true, the
    // first gets true and the second false. The controller thus has both objects to point at.
    pair.originalMusicObject = &AddMenuMusicPiece(music, "Original Music", "menu_music_original", kMusicVolume, original);
    pair.horrorMusicObject = &AddMenuMusicPiece(music, "Horror Music", "menu_music_horror", kMusicVolume, !original);

    AddPausePanel(scene,
                  {.playerMovement = refs.playerMovement, .playerUIs = refs.playerUIs, .music = &music, .touch = refs.touch});
}

}  // namespace scenes
