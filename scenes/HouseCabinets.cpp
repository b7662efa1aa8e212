/*
 * Builds two lockable casings and a small clickable display on a shelf. Casing makes a shell and a
 * hinged door from a layout entry and returns the door, and AddHouseCabinets then puts the
 * matching item script on it along with the key from the player's hand objects. The wall and board
 * constants shape the casings and also feed InsideSafe and InsideWeaponCabinet, so stored items
 * stay on the surfaces when a thickness changes. On the shelf the carving is made first, because
 * the trap's click script needs its animation.
 */
#include "scenes/HouseCabinets.h"

#include <string>

#include "content/clips/CroneClips.h"
#include "content/meshes/CroneModel.h"
#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/sounds/Sounds.h"
#include "items/ClickTriggerAnimation.h"
#include "items/SafeDoorUse.h"
#include "items/WeaponDoorController.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HouseLayout.h"
#include "scenes/Layers.h"
#include "scenes/SoundsAhead.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Material;
using platform::Vector3;
using content::Meshes;
using content::Models;

const Material kSafeSteel{.color = {0.22f, 0.25f, 0.24f, 1}, .roughness = 0.35f};
const Material kCabinetWood{.color = {0.34f, 0.22f, 0.13f, 1}, .roughness = 0.75f};
const Material kTrapSteel{.color = {0.35f, 0.33f, 0.3f, 1}, .roughness = 0.4f};

constexpr float kSafeWall = 0.04f;
constexpr float kCabinetWall = 0.03f;
// Measured to the middle of the board's thickness, so its top lies half a wall higher, at 0.915.
constexpr float kCabinetBoard = 0.9f;  // height of the board inside

// The pickup rays look at the items' layer alone: a shell and a door on that
// layer are what keeps the things inside out of reach until the door opens.
void Slab(GameObject& root, const std::string& name, Vector3 centre, Vector3 size, const Material& look) {
    // `centre` and `size` are in the root's local space. The size goes in as scale, which is why
    // the root itself must stay unscaled.
    GameObject& p = GameObject::Create(root.name() + " " + name, &root.transform());
    p.SetLayer(Layers::Items);
    p.transform().SetLocalPosition(centre);
    p.transform().SetLocalScale(size);
    p.AddComponent<platform::BoxCollider>().navigationGeometry = true;
    p.AddComponent<platform::MeshRenderer>(Meshes::Box(), look);
}

// A box with its open side towards local +Z, shut by a door hinged on its
// left front edge that `clip` swings out. Returns the door.
GameObject& Casing(platform::Scene& s, const HouseLayout::Furniture& f, float wall, const Material& look,
                   const std::string& clip) {
    GameObject& root = s.CreateObject(std::string(f.name));
    root.transform().SetPosition(f.position);
    root.transform().SetEulerAngles({0, f.yaw, 0});
    // Here `z` is the whole size: z.x is the width, z.y the height and z.z the depth. The root's
    // origin is the middle of the underside, so a bottom 0.04 thick is centred at 0.02 and spans 0
    // to 0.04.
    const Vector3 z = f.size;
    Slab(root, "Bottom", {0, wall / 2, 0}, {z.x, wall, z.z}, look);
    Slab(root, "Top", {0, z.y - wall / 2, 0}, {z.x, wall, z.z}, look);
    Slab(root, "Back", {0, z.y / 2, -z.z / 2 + wall / 2}, {z.x, z.y, wall}, look);
    for (float side : {-1.0f, 1.0f}) Slab(root, "Side", {side * (z.x / 2 - wall / 2), z.y / 2, 0}, {wall, z.y, z.z}, look);

    GameObject& door = s.CreateObject(std::string(f.name) + "Door", &root.transform());
    door.SetLayer(Layers::Items);
    // The door's origin is the hinge, at the left edge. Half a wall forward puts the back of the
    // leaf flush with the front of the sides, closing the casing without cutting into them.
    door.transform().SetLocalPosition({-z.x / 2, 0, z.z / 2 + wall / 2});
    // With the origin at the hinge, the collider and the leaf are both shifted by half the width
    // and height to cover the opening. They share one size, so change them together.
    auto& box = door.AddComponent<platform::BoxCollider>();
    box.SetSize({z.x, z.y, wall});
    box.SetCenter({z.x / 2, z.y / 2, 0});
    Models::Part(door, std::string(f.name) + "DoorLeaf", Meshes::Box(), {z.x / 2, z.y / 2, 0}, {z.x, z.y, wall}, look);
    Models::Part(door, std::string(f.name) + "DoorHandle", Meshes::Cylinder(), {z.x - 0.08f, z.y * 0.55f, wall},
                 {0.05f, 0.02f, 0.05f}, {.color = {0.7f, 0.6f, 0.3f, 1}, .roughness = 0.3f});
    // Outwards and round to the left, as far as the hinge lets it.
    platform::AnimationClip swing(clip, 1.2f);
    // The keys turn the door about its hinge at an even average pace: 35 degrees in the first 0.4
    // s and 70 in the next 0.8 s, both 87.5 a second.
    swing.EulerRotation("", 0, {0, 0, 0});
    swing.EulerRotation("", 0.4f, {0, -35, 0});
    swing.EulerRotation("", 1.2f, {0, -105, 0});
    auto& animation = door.AddComponent<platform::Animation>();
    // Keeps the door shut when the scene starts; the clip waits for the script on the door to play
    // it.
    animation.playAutomatically = false;
    animation.AddClip(std::move(swing));
    return door;
}

// Returns the panel switched off, with its text as a child so that both show and hide together.
// Neither takes raycasts, so the message does not block clicks or touches beneath it.
GameObject& LockMessage(platform::Scene& s) {
    GameObject& canvasObject = s.CreateObject("SafeCanvas");
    canvasObject.SetLayer(Layers::UI);
    auto& canvas = canvasObject.AddComponent<platform::Canvas>();
    canvas.referenceResolution = {1280, 720};
    // One above the hide buttons' canvas, which uses 11.
    canvas.sortOrder = 12;
    GameObject& o = s.CreateObject("SafeLockedMessage", &canvasObject.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetFixed({0.5f, 0.25f}, {420, 64});
    auto& image = o.AddComponent<platform::Image>();
    image.color = {0, 0, 0, 0.6f};
    image.raycastTarget = false;
    GameObject& label = s.CreateObject("SafeLockedMessageText", &o.transform());
    label.SetLayer(Layers::UI);
    label.AddComponent<platform::RectTransform>().SetStretch();
    auto& t = label.AddComponent<platform::Text>();
    t.text = "保险箱锁着，需要钥匙";
    t.fontSize = 28;
    t.color = {0.95f, 0.88f, 0.75f, 1};
    t.alignment = platform::TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    o.SetActive(false);
    return o;
}

const HouseLayout::Shelf& ChildShelf() {
    for (const auto& s : HouseLayout::Shelves())
        if (s.name == "ChildShelf") return s;
    // Without a shelf of that name the display goes on the first one, so the layout must hold at
    // least one shelf: front() on an empty list is undefined.
    return HouseLayout::Shelves().front();
}

// A small trap, jaws open, that a click snaps shut.
void TrapOnDisplay(platform::Scene& s, Vector3 at, const platform::AudioClip* click, platform::Animation* doll) {
    GameObject& o = s.CreateObject("TrapOnDisplay");
    o.transform().SetPosition(at);
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.SetSize({0.3f, 0.1f, 0.3f});
    box.SetCenter({0, 0.05f, 0});
    Models::Part(o, "Plate", Meshes::Cylinder(), {0, 0.005f, 0}, {0.26f, 0.005f, 0.26f}, kTrapSteel);
    // Named by the trigger class's own constant, so the script and the clip agree on the name.
    platform::AnimationClip snap(items::ClickTriggerAnimation::BEAR_TRAP_ANIM, 0.15f);
    for (const char* side : {"JawLeft", "JawRight"}) {
        // The fourth letter tells the jaws apart: 'L' in "JawLeft" gives -1, 'R' in "JawRight"
        // gives 1. The left jaw then hinges at x = -0.05 and leans 80 degrees outwards, and the
        // right one mirrors it.
        const float x = side[3] == 'L' ? -1.0f : 1.0f;
        GameObject& jaw = s.CreateObject(side, &o.transform());
        jaw.transform().SetLocalPosition({0.05f * x, 0.01f, 0});
        jaw.transform().SetLocalEulerAngles({0, 0, 80 * -x});
        Models::Part(jaw, std::string(side) + "Teeth", Meshes::Box(), {0, 0.05f, 0}, {0.01f, 0.1f, 0.22f}, kTrapSteel);
        // The track finds its jaw by object name, so the two must match. It starts from the open
        // angle set above, so nothing jumps, and brings the jaw upright in 0.15 s.
        snap.EulerRotation(side, 0, {0, 0, 80 * -x}).EulerRotation(side, 0.15f, {0, 0, 0});
    }
    auto& animation = o.AddComponent<platform::Animation>();
    animation.playAutomatically = false;
    animation.AddClip(std::move(snap));
    auto& trigger = o.AddComponent<items::ClickTriggerAnimation>();
    trigger.clickSound = click;
    trigger.enemyAnimation = doll;
}

// The scale sits on the stand, so the full-size model beneath it shrinks to a fifth while its own
// transform is left alone. The returned animation is what the trap's click script gets.
platform::Animation& CarvedCrone(platform::Scene& s, Vector3 at, float yaw) {
    GameObject& stand = s.CreateObject("CarvedCrone");
    stand.transform().SetPosition(at);
    stand.transform().SetEulerAngles({0, yaw, 0});
    stand.transform().SetLocalScale({0.2f, 0.2f, 0.2f});
    GameObject& model = content::CroneModel::Build(&stand.transform());
    auto& animation = model.AddComponent<platform::Animation>();
    animation.playAutomatically = false;
    // Her own listening look, slowed to a carving's pace.
    animation.AddClip(content::CroneClips::AlertIdle(), items::ClickTriggerAnimation::ENEMY_LOOK_ANIM);
    return animation;
}

// The extra 0.01 keeps an item just clear of the surface. In the safe that makes 0.04 + 0.01 =
// 0.05 above the casing's base, and in the cabinet 0.9 + 0.015 + 0.01 = 0.925.
Vector3 Inside(const HouseLayout::Furniture& f, float height) {
    return f.position + Vector3{0, height + 0.01f, 0};
}

}  // namespace

Vector3 InsideSafe() { return Inside(HouseLayout::Safe(), kSafeWall); }
Vector3 InsideWeaponCabinet() { return Inside(HouseLayout::WeaponCabinet(), kCabinetBoard + kCabinetWall / 2); }

void AddHouseCabinets(platform::Scene& scene, const HouseCabinetsRefs& refs) {
    GameObject& safeDoor = Casing(scene, HouseLayout::Safe(), kSafeWall, kSafeSteel, "safeDoorOpen");
    auto& safe = safeDoor.AddComponent<items::SafeDoorUse>();
    safe.keyItem = refs.safeKey;
    safe.lockMessage = &LockMessage(scene);
    // Opening takes the key in hand: made once the key is taken. Refusing is heard at any try.
    safe.openDoorAudio = content::Sounds::Instance().Find("safe_open");
    safe.lockDoorAudio = content::Sounds::Get("safe_locked");
    // The watched key is the one that opens the safe, and the clip name must stay the same as the
    // one looked up for `openDoorAudio`.
    auto& ahead = safeDoor.AddComponent<SoundsAhead>();
    ahead.watched = {refs.safeKey};
    ahead.clips = {"safe_open"};

    const HouseLayout::Furniture& c = HouseLayout::WeaponCabinet();
    GameObject& cabinetDoor = Casing(scene, c, kCabinetWall, kCabinetWood, "weaponDoorOpen");
    // Fixed to the door's parent, the shell, so the board stays put when the door swings. It fits
    // between the sides and stops 0.015 short of their front edges, clear of the door.
    Slab(cabinetDoor.transform().parent()->gameObject(), "Board", {0, kCabinetBoard, 0},
         {c.size.x - 2 * kCabinetWall, kCabinetWall, c.size.z - kCabinetWall}, kCabinetWood);
    auto& cabinet = cabinetDoor.AddComponent<items::WeaponDoorController>();
    cabinet.keyItem = refs.cabinetKey;
    cabinet.player = refs.player;

    const HouseLayout::Shelf& shelf = ChildShelf();
    // Uses the shelf's first board, so that shelf needs at least one entry in `boardTops`. The
    // 0.005 lifts both pieces off the wood, and they stand 0.6 apart along world X.
    const Vector3 board = shelf.position + Vector3{0, shelf.boardTops[0] + 0.005f, 0};
    platform::Animation& doll = CarvedCrone(scene, board + Vector3{0.3f, 0, 0}, shelf.yaw);
    TrapOnDisplay(scene, board + Vector3{-0.3f, 0, 0}, content::Sounds::Get("trap_snap"), &doll);
}

}  // namespace scenes
