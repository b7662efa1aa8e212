/*
 * Fills the house with things that make noise or open: hinged doors, creaking boards, a bell, and
 * plates and bottles that can fall. Positions come from the house layout, and each builder hands
 * its objects, clips and sounds to a component that does the work in play. The door canvas and its
 * key hint are made first, because every door keeps a pointer to that one hint and the door
 * prompts are placed on the same canvas. The player's parts must exist beforehand, as they arrive
 * by pointer.
 */
#include "scenes/HouseNoisesAndDoors.h"

#include <cmath>
#include <string>

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/sounds/Sounds.h"
#include "content/textures/Textures.h"
#include "items/DoorController.h"
#include "items/UseDoor.h"
#include "noise/ObjectSoundController.h"
#include "noise/SoundBell.h"
#include "noise/SoundFloor.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HouseControlPictures.h"
#include "scenes/HouseLayout.h"
#include "scenes/HouseTouchLayout.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

using platform::Vector3;

// Shared by the drawn leaf, its collider and its navigation obstacle, so that all three stay
// equally thick.
constexpr float kLeafThickness = 0.06f;
constexpr float kSwingSeconds = 0.9f;

// The yaw that points a leaf's local +X along `d`, and the way it swings open
// so that its free edge moves towards the doorway's normal.
float YawOf(Vector3 d) { return std::atan2(-d.z, d.x) * 57.29578f; }
// Raising the yaw moves the free edge of a leaf lying along d towards (d.z, -d.x) in x and z, and
// this is the dot product of that with the normal. For d = (1, 0, 0) and n = (0, 0, 1) it is -1,
// so the yaw must fall for the edge to move towards +Z. Zero counts as positive.
float SwingSign(Vector3 d, Vector3 n) { return d.z * n.x - d.x * n.z >= 0 ? 1.0f : -1.0f; }

// The empty path turns the animated object itself. Angles are absolute, which works because a door
// has no parent and its local yaw is its world yaw. The leaf covers 45% of the turn in the first
// 30% of the time and then slows: from 0 to 95 degrees it passes 42.75 at 0.27 s. Swapping the
// arguments gives the closing swing.
platform::AnimationClip Hinge(float from, float to) {
    platform::AnimationClip clip("hinge", kSwingSeconds);
    clip.EulerRotation("", 0, {0, from, 0});
    clip.EulerRotation("", kSwingSeconds * 0.3f, {0, from + (to - from) * 0.45f, 0});
    clip.EulerRotation("", kSwingSeconds, {0, to, 0});
    return clip;
}

// The handle shakes; the leaf itself stays where it is, open or shut.
platform::AnimationClip Rattle() {
    // Six keys 0.09 s apart end exactly at 0.45 s, the clip's length, with the handle back at 0.
    // The track finds its target by name, so it must match the "Handle" part made in AddDoors.
    // With no key for the door itself, the clip can play at either yaw.
    platform::AnimationClip clip("rattle", 0.45f);
    const float keys[] = {0, 25, -10, 25, -10, 0};
    for (int i = 0; i < 6; ++i) clip.EulerRotation("Handle", 0.09f * i, {keys[i], 0, 0});
    return clip;
}

// The image keeps its default raycast setting here; callers turn it off for pictures that must not
// catch the pointer.
platform::Image& Widget(platform::Scene& s, platform::GameObject& canvas, const char* name, platform::Vector2 anchor,
                        platform::Vector2 size, platform::Color color) {
    auto& o = s.CreateObject(name, &canvas.transform());
    o.AddComponent<platform::RectTransform>().SetFixed(anchor, size);
    auto& image = o.AddComponent<platform::Image>();
    image.color = color;
    return image;
}

// The text stretches over its parent and, being its child, is hidden and shown with it. It catches
// no pointer, so a press on a button's caption still reaches the button.
void Label(platform::Scene& s, platform::GameObject& parent, const char* text, int size) {
    auto& o = s.CreateObject(std::string(parent.name()) + "Text", &parent.transform());
    o.AddComponent<platform::RectTransform>().SetStretch();
    auto& t = o.AddComponent<platform::Text>();
    t.text = text;
    t.fontSize = size;
    t.alignment = platform::TextAnchor::MiddleCenter;
    t.raycastTarget = false;
}

void AddDoors(platform::Scene& s, const HouseNoisesAndDoorsRefs& refs, platform::Image* hint) {
    const platform::Material wood{.color = {0.36f, 0.24f, 0.15f, 1}, .roughness = 0.7f};
    const platform::Material brass{.color = {0.7f, 0.55f, 0.25f, 1}, .roughness = 0.3f};
    for (const auto& way : HouseLayout::Doorways()) {
        if (way.name == HouseLayout::FrontDoor().name) continue;  // the front door has locks of its own
        // From the hinge to the middle of the opening is the direction in which the shut leaf
        // lies, with any difference in height dropped.
        Vector3 d = way.centre - way.hinge;
        d.y = 0;
        d = d.normalized();
        const float closed = YawOf(d);
        // The swing goes 5 degrees past square. A leaf shut at yaw 0 opens to 95 or -95, depending
        // on which side the doorway's normal points to.
        const float open = closed + 95 * SwingSign(d, way.normal);

        auto& door = s.CreateObject(std::string(way.name));
        door.SetLayer(Layers::Doors);
        // The door's origin is the hinge, not the middle of the leaf. That is why the leaf,
        // collider and obstacle are all shifted by half the width: one turn of the door then
        // carries them round the hinge together.
        door.transform().SetPosition(way.hinge);
        door.transform().SetEulerAngles({0, closed, 0});
        // The drawn leaf is slightly smaller than the opening, leaving 0.02 free at each side and
        // 0.01 above and below. The collider and the obstacle keep the full size.
        content::Models::Part(door, "Leaf", content::Meshes::Box(), {way.width / 2, way.height / 2, 0},
                              {way.width - 0.04f, way.height - 0.02f, kLeafThickness}, wood);
        // The handle sits near the free edge. At 0.14 deep against the leaf's 0.06 it stands out
        // 0.04 on both sides, so it can be seen from either room.
        auto& handle = content::Models::Part(door, "Handle", content::Meshes::Box(), {way.width - 0.12f, 1.0f, 0},
                                             {0.12f, 0.03f, 0.14f}, brass);
        handle.SetLayer(Layers::Doors);
        auto& anim = door.AddComponent<platform::Animation>();
        // The clips are for the controller to start; none should run when the house loads.
        anim.playAutomatically = false;
        auto& source = door.AddComponent<platform::AudioSource>();
        source.spatialBlend = 1;
        auto& box = door.AddComponent<platform::BoxCollider>();
        box.SetSize({way.width, way.height, kLeafThickness});
        box.SetCenter({way.width / 2, way.height / 2, 0});
        auto& obstacle = door.AddComponent<platform::NavMeshObstacle>();
        obstacle.size = {way.width, way.height, kLeafThickness};
        obstacle.center = {way.width / 2, way.height / 2, 0};

        auto& c = door.AddComponent<items::DoorController>();
        c.openAnimation = Hinge(closed, open);
        c.closeAnimation = Hinge(open, closed);
        c.lockedAnimation = Rattle();
        c.openSound = content::Sounds::Get("door_open");
        c.closeSound = content::Sounds::Get("door_close");
        c.lockedSound = content::Sounds::Get("door_locked");
        c.keyRequiredHintImage = hint;
        c.CanEnemyInteract = true;
        if (way.name == "CellarDoor" || way.name == "StoreroomDoor") {
            c.isLocked = true;
            // The index must follow the order of doorKeys: cellar first, storeroom second. If the
            // list holds only one key, k = 1 fails the test and the storeroom door gets a null key
            // while still being marked as locked.
            const std::size_t k = way.name == "CellarDoor" ? 0 : 1;
            c.requiredKeyItem = k < refs.doorKeys.size() ? refs.doorKeys[k] : nullptr;
        }
        // The bathroom door sticks once pushed open and cannot be shut again.
        if (way.name == "BathroomDoor") c.interactOnceOnly = true;
    }
}

void AddDoorRay(platform::Scene& s, const HouseNoisesAndDoorsRefs& refs, platform::GameObject& canvas) {
    // Without a player body there is nothing to carry the ray, so neither prompt is made.
    if (!refs.playerBody) return;
    auto& use = refs.playerBody->AddComponent<items::UseDoor>();
    use.doorLayer = Layers::Mask(Layers::Doors);
    use.playerCamera = refs.playerCamera;
    use.usePCControl = refs.usePCControl;
    auto& icon = Widget(s, canvas, "DoorPromptE", {0.5f, 0.38f}, {200, 48}, {0, 0, 0, 0.55f});
    icon.raycastTarget = false;
    Label(s, icon.gameObject(), "[E] 开门", 28);
    // Hidden from the start; the door ray's component holds the pointer through which it can be
    // shown.
    icon.gameObject().SetActive(false);
    use.pcInteractIcon = &icon;
    // Framed in a ring like the other touch buttons.
    auto& button = Widget(s, canvas, "DoorButton", {}, {}, {1, 1, 1, 0.6f});
    button.sprite = HouseControlPictures::Ring();
    // The button was created with an empty anchor and size, so its place on the screen comes from
    // this call.
    HouseTouchLayout::Place(*button.gameObject().GetComponent<platform::RectTransform>(),
                            menus::TouchLayout::Control::Door);
    Label(s, button.gameObject(), "开门", 28);
    button.gameObject().AddComponent<platform::Button>();
    button.gameObject().SetActive(false);
    // Both the key prompt and the touch button are built whatever usePCControl says; the component
    // receives both along with that flag.
    use.mobileInteractButton = button.gameObject().GetComponent<platform::Button>();
}

void AddCreakingBoards(platform::Scene& s, platform::GameObject* foot) {
    struct Board {
        const char* room;
        float dx, dz;
    };
    // Offsets are from the centre of the named room, along world X and Z.
    const Board boards[] = {{"Hall", -0.8f, 4.0f},        {"Hall", 0.9f, 2.5f},         {"LivingRoom", 0.6f, -0.4f},
                            {"Kitchen", -1.2f, -1.5f},    {"Landing", -0.7f, 1.2f},     {"Landing", 0.2f, -3.6f},
                            {"StartBedroom", 1.4f, -1.0f}, {"GuestBedroom", 1.0f, 1.5f}, {"ChildBedroom", -1.0f, 0.2f},
                            {"Storeroom", -1.5f, 1.0f},   {"Bathroom", -0.5f, -0.6f}};
    // One counter runs through the rooms and then the stairs, so every board gets its own name and
    // the creaks keep rotating.
    int n = 0;
    auto add = [&](Vector3 at, Vector3 size) {
        auto& volume = s.CreateObject("CreakingBoard" + std::to_string(++n));
        volume.SetLayer(Layers::IgnoreRaycast);
        volume.transform().SetPosition(at);
        volume.AddComponent<platform::BoxCollider>().SetSize(size);
        auto& floor = volume.AddComponent<noise::SoundFloor>();
        // The counter has already been raised for this board, so the first one, with n = 1, gets
        // creak_2. The next two get creak_3 and creak_4, and n = 4 comes round to creak_1.
        floor.stepSound = content::Sounds::Get("creak_" + std::to_string(1 + n % 4));
        floor.playerFootObject = foot;
        floor.volume = 0.9f;
        // The tell a careful eye learns: one plank darker than the rest and warped up at an edge.
        const bool alongX = size.x > size.z;
        platform::GameObject& plank = platform::GameObject::Create(volume.name() + " Plank", &volume.transform());
        // The volume's centre is placed 0.1 above the walking surface, so -0.1 returns to that
        // surface and 0.006, half the plank's thickness, lays it on top. Callers of add must keep
        // that 0.1 or the plank will float or sink.
        plank.transform().SetLocalPosition({0, -0.1f + 0.006f, 0});
        // The plank runs along the longer side of the volume and tilts about its own length, which
        // lifts one long edge. A room board of 1.0 by 0.8 gives a plank 0.9 long, tilted about X.
        plank.transform().SetLocalEulerAngles(alongX ? Vector3{1.5f, 0, 0} : Vector3{0, 0, 1.5f});
        plank.transform().SetLocalScale(alongX ? Vector3{size.x * 0.9f, 0.012f, 0.17f} : Vector3{0.17f, 0.012f, size.z * 0.9f});
        plank.AddComponent<platform::MeshRenderer>(
            content::Meshes::Box(), platform::Material{.color = {0.2f, 0.13f, 0.09f, 1},
                                                       .texture = content::Textures::WoodPlanksTexture(),
                                                       .textureScale = {0.25f, 1}, .roughness = 0.5f});
    };
    for (const Board& b : boards) {
        const auto* room = HouseLayout::FindRoom(b.room);
        // A room name the layout does not know merely loses its board.
        if (!room) continue;
        const Vector3 c = room->floor.Centre(room->floorY);
        // With a height of 0.3 the volume reaches from 0.05 below the floor to 0.25 above it, the
        // same span as the player's foot sphere when standing there.
        add({c.x + b.dx, room->floorY + 0.1f, c.z + b.dz}, {1.0f, 0.3f, 0.8f});
    }
    // Two treads of the main stairs, a third of the way and near the top.
    const auto& stairs = HouseLayout::MainStaircase();
    // Steps count from 0. The half puts the board in the middle of its tread and step + 1 raises
    // it to that tread's top: step 5 lies 5.5 treads along and 6 risers up. The extra 0.1 is the
    // lift that add expects.
    for (int step : {5, 15}) {
        const Vector3 at = stairs.bottom + stairs.direction * (stairs.tread * (step + 0.5f)) +
                           Vector3{0, stairs.riser * (step + 1) + 0.1f, 0};
        add(at, {stairs.width, 0.3f, stairs.tread});
    }
}

void AddBell(platform::Scene& s) {
    const Vector3 centre = HouseLayout::BellPassageCentre();
    const Vector3 size = HouseLayout::BellPassageSize();
    auto& bell = s.CreateObject("Bell");
    bell.SetLayer(Layers::IgnoreRaycast);
    bell.transform().SetPosition({centre.x, centre.y, centre.z});
    // The box spans the passage's width, but its height is capped: a passage 2.4 high gets a box
    // of 1.6, centred on the bell object's own height.
    bell.AddComponent<platform::BoxCollider>().SetSize({size.x, std::min(size.y, 1.6f), 0.5f});
    // The hanger is a separate child because the swing turns whatever object carries the
    // animation. Turning the bell object instead would swing its collider and bracket too.
    auto& hanger = s.CreateObject("BellHanger", &bell.transform());
    hanger.transform().SetLocalPosition({0, 1.0f, 0});
    // A brass bell on an iron bracket out of the ceiling: the bracket stays, the bell swings from its yoke.
    const platform::Material brass{.color = {0.72f, 0.56f, 0.22f, 1}, .roughness = 0.2f,
                                   .emission = {0.03f, 0.024f, 0.008f, 1}};
    const platform::Material iron{.color = {0.12f, 0.11f, 0.1f, 1}, .roughness = 0.6f};
    // What is left between the hanger, 1.0 above the bell object, and the ceiling. The ceiling's
    // height is used as a world height, so this counts from a floor at y 0. With a ceiling at 2.6
    // and a centre at 1.2, the rod would be 0.4 long.
    const float rod = HouseLayout::kCeilingHeight - (centre.y + 1.0f);
    // A gap no longer than the plate's own 0.02 thickness, or a negative one, gets no bracket.
    if (rod > 0.02f) {
        content::Models::Part(bell, "BellBracket", content::Meshes::Box(), {0, 1.0f + rod / 2, 0}, {0.03f, rod, 0.03f},
                              iron);
        content::Models::Part(bell, "BellPlate", content::Meshes::Box(), {0, 1.0f + rod - 0.01f, 0},
                              {0.16f, 0.02f, 0.16f}, iron);
    }
    content::Models::Part(hanger, "BellYoke", content::Meshes::Box(), {0, -0.01f, 0}, {0.12f, 0.03f, 0.03f}, iron);
    content::Models::Part(hanger, "BellBody", content::Meshes::Bell(), {0, -0.02f, 0}, {0.2f, 0.22f, 0.2f}, brass);
    content::Models::Part(hanger, "BellClapper", content::Meshes::Sphere(), {0, -0.2f, 0}, {0.04f, 0.04f, 0.04f}, iron);
    auto& swing = hanger.AddComponent<platform::Animation>();
    swing.playAutomatically = false;
    platform::AnimationClip clip("Klocka", 1.6f);
    const float angles[] = {0, 28, -22, 15, -9, 4, 0};
    // Seven keys span six equal gaps of about 0.27 s, each swing smaller than the one before.
    // Starting and ending at 0 lets the clip be played again without a jump. The float comes first
    // in the product, so the division by 6 keeps its fraction.
    for (int i = 0; i < 7; ++i) clip.EulerRotation("", 1.6f * i / 6, {angles[i], 0, 0});
    swing.AddClip(std::move(clip));
    auto& source = bell.AddComponent<platform::AudioSource>();
    source.maxDistance = 30;
    auto& b = bell.AddComponent<noise::SoundBell>();
    b.bellSound = content::Sounds::Get("bell");
    // This must be the hanger, since the Animation with the swing clip sits there and not on the
    // bell object.
    b.bellAnimationObject = &hanger;
    b.customAudioSource = &source;
}

void AddFallingThings(platform::Scene& s) {
    const std::vector<const platform::AudioClip*> plateClips = {content::Sounds::Get("plate_fall_1"),
                                                                 content::Sounds::Get("plate_fall_2")};
    const std::vector<const platform::AudioClip*> bottleClips = {content::Sounds::Get("bottle_fall_1"),
                                                                  content::Sounds::Get("bottle_fall_2")};
    // Plates and bottles share one counter, so the first shelf yields Plate1 and Bottle2, not two
    // things numbered 1.
    int n = 0;
    auto add = [&](Vector3 at, bool plate) {
        auto& o = s.CreateObject((plate ? "Plate" : "Bottle") + std::to_string(++n));
        o.SetLayer(Layers::Props);
        o.transform().SetPosition(at);
        const Vector3 size = plate ? Vector3{0.24f, 0.03f, 0.24f} : Vector3{0.08f, 0.28f, 0.08f};
        // The first collider senses the floor; the second keeps the thing out of it.
        o.AddComponent<platform::BoxCollider>().SetSize(size + Vector3{0.04f, 0.04f, 0.04f});
        o.AddComponent<platform::BoxCollider>().SetSize(size);
        o.AddComponent<platform::Rigidbody>().SetMass(plate ? 0.4f : 0.6f);
        content::Models::Part(o, "Look", plate ? content::Meshes::Cylinder() : content::Meshes::Capsule(), {}, size,
                              plate ? platform::Material{.color = {0.9f, 0.9f, 0.85f, 1}, .roughness = 0.3f}
                                    : platform::Material{.color = {0.2f, 0.45f, 0.25f, 1}, .roughness = 0.2f});
        auto& sound = o.AddComponent<noise::ObjectSoundController>();
        sound.collisionClips = plate ? plateClips : bottleClips;
    };
    // Offsets are in the support's own frame, so a turned shelf or table still carries its things.
    for (const auto& shelf : HouseLayout::Shelves()) {
        const platform::Quaternion turn = platform::Quaternion::Euler(0, shelf.yaw, 0);
        // Takes the second board, so every shelf needs at least two. Things start just clear of it
        // and settle: a plate's centre is 0.02 + 0.02 above the board and half its thickness is
        // 0.015, which leaves 0.025 beneath it.
        const Vector3 top = shelf.position + Vector3{0, shelf.boardTops[1] + 0.02f, 0};
        add(top + turn * Vector3{0.15f, 0.02f, 0}, true);
        add(top + turn * Vector3{-0.3f, 0.15f, 0}, false);
    }
    for (const auto& table : HouseLayout::Tables()) {
        // On the edge, where a passing shoulder knocks it down.
        const platform::Quaternion turn = platform::Quaternion::Euler(0, table.yaw, 0);
        // Half a plate is 0.12 wide, so 0.14 leaves its rim 0.02 inside the table's edge. On a
        // table 1.6 wide the centre lies at 0.66 and the rim at 0.78.
        add(table.position + Vector3{0, table.size.y + 0.03f, 0} + turn * Vector3{table.size.x / 2 - 0.14f, 0, 0}, true);
    }
}

}  // namespace

platform::GameObject& AddHouseNoisesAndDoors(platform::Scene& scene, const HouseNoisesAndDoorsRefs& refs) {
    auto& canvasObject = scene.CreateObject("DoorCanvas");
    canvasObject.SetLayer(Layers::UI);
    auto& canvas = canvasObject.AddComponent<platform::Canvas>();
    HouseTouchLayout::Scale(canvas);
    canvas.sortOrder = 5;
    auto& hint = Widget(scene, canvasObject, "KeyRequiredHint", {0.5f, 0.25f}, {360, 64}, {0, 0, 0, 0.6f});
    hint.raycastTarget = false;
    Label(scene, hint.gameObject(), "需要钥匙才能打开", 28);
    hint.gameObject().SetActive(false);

    // The hint must exist by now, as each door stores its address.
    AddDoors(scene, refs, &hint);
    AddDoorRay(scene, refs, canvasObject);
    AddCreakingBoards(scene, refs.playerFoot);
    AddBell(scene);
    AddFallingThings(scene);
    return canvasObject;
}

}  // namespace scenes
