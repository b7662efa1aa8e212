/*
 * Builds the front door with its padlock, combination lock, nailed board and two wires, and the
 * hints and blackout that go with them. Everything is placed from the doorway in HouseLayout, on
 * the hall side of the leaf. The finished objects, the player's tools and the sounds are then
 * handed to one Maindoorescape, which runs the puzzle. SoundsAhead watches the same tools so that
 * the door's sounds can be made before they are needed.
 */
#include "scenes/HouseFrontDoor.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/sounds/Sounds.h"
#include "items/Maindoorescape.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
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

// Not asked for at load: the door's sounds are made once a tool is taken (see SoundsAhead below).
const platform::AudioClip* DoorSound(std::string_view name) { return content::Sounds::Instance().Find(name); }

const Material kDoorWood{.color = {0.3f, 0.2f, 0.12f, 1}, .roughness = 0.7f};
const Material kPlank{.color = {0.5f, 0.38f, 0.24f, 1}, .roughness = 0.85f};
const Material kSteel{.color = {0.45f, 0.45f, 0.48f, 1}, .roughness = 0.35f};
const Material kBrassLock{.color = {0.7f, 0.56f, 0.24f, 1}, .roughness = 0.3f};
const Material kWire{.color = {0.6f, 0.6f, 0.62f, 1}, .roughness = 0.3f};
const Material kRedLamp{.color = {0.9f, 0.05f, 0.04f, 1}, .roughness = 0.2f};

// A lock part on the door's hall face. Its collider is at least `reach`
// thick every way, so that a wire is as easy to aim at as a padlock.
GameObject& Part(platform::Scene& s, const std::string& name, Vector3 at, Vector3 size, const Material& look,
                 bool falls, float reach = 0) {
    GameObject& o = s.CreateObject(name);
    o.SetLayer(Layers::Doors);
    o.transform().SetPosition(at);
    // Only the collider grows with reach; the look below keeps the real size. A wire 0.015 thick
    // with a reach of 0.06 gets a collider 0.06 high and deep, while a reach of 0 leaves the
    // collider at the part's size.
    o.AddComponent<platform::BoxCollider>().SetSize(
        {std::max(size.x, reach), std::max(size.y, reach), std::max(size.z, reach)});
    Models::Part(o, name + "Look", Meshes::Box(), {}, size, look);
    if (falls) {
        auto& body = o.AddComponent<platform::Rigidbody>();
        body.SetMass(0.8f);
        // Kinematic holds the part in place against gravity; it can drop only once this is
        // switched off.
        body.SetKinematic(true);
    }
    return o;
}

// The lever lifts off its catch.
platform::AnimationClip LeverClip() {
    platform::AnimationClip clip("DlockAnim", 0.6f);
    clip.EulerRotation("", 0, {0, 0, 0});
    clip.EulerRotation("", 0.6f, {0, 0, -75});
    return clip;
}

// Makes a dark, half-transparent panel with its text as a stretched child, so the label moves and
// hides with the panel. The panel's image is returned because the door script keeps its hints as
// images. Neither part takes pointer hits.
platform::Image& Hint(platform::Scene& s, GameObject& canvas, const std::string& name, const std::string& text) {
    GameObject& o = s.CreateObject(name, &canvas.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetFixed({0.5f, 0.2f}, {520, 64});
    auto& image = o.AddComponent<platform::Image>();
    image.color = {0, 0, 0, 0.65f};
    image.raycastTarget = false;
    GameObject& label = s.CreateObject(name + "Text", &o.transform());
    label.SetLayer(Layers::UI);
    label.AddComponent<platform::RectTransform>().SetStretch();
    auto& t = label.AddComponent<platform::Text>();
    t.text = text;
    t.fontSize = 28;
    t.color = {0.95f, 0.88f, 0.75f, 1};
    t.alignment = platform::TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    return image;
}

}  // namespace

// The order matters: the leaf first, then the locks set out from its hall face, then the canvas,
// and the door script last, since it takes pointers to all of them. The items in refs are passed
// on unchecked, so they must exist before this call.
void AddHouseFrontDoor(platform::Scene& scene, const HouseFrontDoorRefs& refs) {
    const HouseLayout::Doorway& way = HouseLayout::FrontDoor();
    // The hall lies on the far side of the doorway's normal, which points out of the house.
    const Vector3 inward = way.normal * -1.0f;
    constexpr float kLeaf = 0.08f;
    // Half the leaf's thickness in from the doorway's centre, 0.04, which is the surface the locks
    // are mounted on.
    const Vector3 face = way.centre + inward * (kLeaf / 2);

    // Shut for good until the escape: the doorway no longer opens on the void.
    GameObject& leaf = scene.CreateObject("MainDoor");
    leaf.SetLayer(Layers::Doors);
    // The doorway's centre lies at floor level, so the leaf is raised by half its height to stand
    // on it.
    leaf.transform().SetPosition(way.centre + Vector3{0, way.height / 2, 0});
    const Vector3 leafSize{way.width, way.height, kLeaf};
    leaf.AddComponent<platform::BoxCollider>().SetSize(leafSize);
    // The look is slightly smaller than the collider, which fills the whole doorway.
    Models::Part(leaf, "MainDoorLook", Meshes::Box(), {}, leafSize - Vector3{0.02f, 0.01f, 0}, kDoorWood);
    // Measured from the middle of the leaf, so the knob's centre stands 0.06 - 0.04 = 0.02 out
    // from the hall face.
    Models::Part(leaf, "MainDoorKnob", Meshes::Sphere(), Vector3{0.38f, -0.05f, 0} + inward * 0.06f,
                 {0.07f, 0.07f, 0.07f}, kBrassLock);

    // x is an offset from the middle of the doorway, y a world height and not one above the sill,
    // and out the distance from the hall face into the hall. The sum fits a doorway whose normal
    // runs along z. With out = 0.06 a part's centre is 0.04 + 0.06 = 0.1 from the middle of the
    // leaf.
    auto at = [&](float x, float y, float out) { return Vector3{way.centre.x + x, y, face.z} + inward * out; };
    GameObject& hasp = Part(scene, "PadlockLever", at(0.3f, 1.05f, 0.02f), {0.05f, 0.16f, 0.03f}, kSteel, true);
    // The depths are chosen to meet: the hasp reaches from 0.005 to 0.035 out from the face, and
    // the padlock from 0.035 to 0.085.
    GameObject& padlock = Part(scene, "Padlock", at(0.3f, 0.95f, 0.06f), {0.09f, 0.1f, 0.05f}, kBrassLock, true);

    // Moved by its clip and not by physics, so it gets no Rigidbody, unlike the dial below it.
    GameObject& lever = Part(scene, "CombinationLockLever", at(-0.3f, 1.3f, 0.02f), {0.22f, 0.04f, 0.03f}, kSteel,
                             false);
    lever.AddComponent<platform::Animation>().AddClip(LeverClip());
    lever.GetComponent<platform::Animation>()->playAutomatically = false;
    GameObject& dial = Part(scene, "CombinationLock", at(-0.3f, 1.2f, 0.06f), {0.12f, 0.12f, 0.06f}, kSteel, true);

    // Nailed across the frame; once loosened it hangs from its left end.
    const Vector3 boardSize{way.width + 0.3f, 0.16f, 0.04f};
    GameObject& board = Part(scene, "Board", at(0, 1.65f, 0.1f), boardSize, kPlank, true);
    board.transform().SetEulerAngles({0, 0, -6});
    auto& hinge = board.AddComponent<platform::HingeJoint>();
    // The pivot is 0.05 in from the end at negative x. For a doorway 1 wide the board is 1.3 long
    // and the anchor is at -0.6. The axis along z lets the board swing flat to the door.
    hinge.anchor = {-boardSize.x / 2 + 0.05f, 0, 0};
    hinge.axis = Vector3::forward();

    struct Wire {
        GameObject* taut;
        GameObject* cut;
        GameObject* lamp;
    };
    // Builds one wire in its two states, whole and cut, at the same spot, with its lamp at the
    // same height. Both wires come from here, so a change to the shape affects them alike.
    auto wire = [&](const std::string& name, float y, float lampX) {
        GameObject& taut =
            Part(scene, name, at(0, y, 0.03f), {way.width + 0.1f, 0.015f, 0.015f}, kWire, false, 0.06f);
        GameObject& cut = scene.CreateObject(name + "Cut");
        cut.transform().SetPosition(at(0, y, 0.03f));
        for (float side : {-1.0f, 1.0f}) {
            // Two short ends hang 0.42 to the left and right of the middle, tilted 20 degrees in
            // opposite directions.
            GameObject& end = Models::Part(cut, name + "CutEnd", Meshes::Box(), {side * 0.42f, -0.08f, 0},
                                           {0.015f, 0.18f, 0.015f}, kWire);
            end.transform().SetLocalEulerAngles({0, 0, side * 20});
        }
        GameObject& lamp = scene.CreateObject(name + "Lamp");
        // Red while the wire holds; on the wall beside the frame.
        lamp.transform().SetPosition(at(lampX, y, 0.12f));
        Models::Part(lamp, name + "LampGlass", Meshes::Sphere(), {}, {0.06f, 0.06f, 0.06f}, kRedLamp);
        return Wire{&taut, &cut, &lamp};
    };
    // The lamp sits 0.12 beyond the edge of the doorway, past the wire's end, which reaches only
    // 0.05 beyond it.
    const Wire wire1 = wire("WireLock", 0.55f, way.width / 2 + 0.12f);
    const Wire wire2 = wire("WireLock2", 1.85f, way.width / 2 + 0.12f);

    GameObject& canvasObject = scene.CreateObject("FrontDoorCanvas");
    canvasObject.SetLayer(Layers::UI);
    auto& canvas = canvasObject.AddComponent<platform::Canvas>();
    canvas.referenceResolution = {1280, 720};
    canvas.sortOrder = 40;  // the blackout covers every other control
    // Made before the hints on the same canvas, so they are drawn over it.
    GameObject& blackout = scene.CreateObject("BlackoutImage", &canvasObject.transform());
    blackout.SetLayer(Layers::UI);
    blackout.AddComponent<platform::RectTransform>().SetStretch();
    blackout.AddComponent<platform::Image>().color = {0, 0, 0, 1};

    // The script and its sound have an object of their own, so they do not depend on the leaf or a
    // lock staying active.
    GameObject& puzzle = scene.CreateObject("FrontDoorLocks");
    auto& source = puzzle.AddComponent<platform::AudioSource>();
    source.playOnAwake = false;
    // No spatial blend: the sounds are equally loud wherever the player stands.
    source.spatialBlend = 0;
    auto& door = puzzle.AddComponent<items::Maindoorescape>();
    door.interactionAudioSource = &source;
    door.escapeSound = DoorSound("escape_door");
    door.wrongLockCountHintImage = &Hint(scene, canvasObject, "WrongLockCountHint", "门上还有锁没有打开");
    door.padlockFailHintImage = &Hint(scene, canvasObject, "PadlockFailHint", "需要拿着挂锁钥匙");
    door.combinationLockFailHintImage = &Hint(scene, canvasObject, "CombinationLockFailHint", "需要拿着写有密码的纸条");
    door.boardFailHintImage = &Hint(scene, canvasObject, "BoardFailHint", "需要拿着锤子敲掉木板");
    door.wireLockFailHintImage = &Hint(scene, canvasObject, "WireLockFailHint", "需要拿着钳子剪断铁丝");
    door.blackoutImage = &blackout;
    door.mainDoorObject = &leaf;
    door.doorKeyItem = refs.doorKey;
    door.player = refs.player;
    door.padlockObject = &padlock;
    door.padlockLever = &hasp;
    door.padlockKey = refs.padlockKey;
    door.padlockUnlockSound = DoorSound("padlock_unlock");
    door.combinationLockObject = &dial;
    door.combinationLockLever = &lever;
    door.passwordItem = refs.codePaper;
    door.combinationLockUnlockSound = DoorSound("combination_unlock");
    door.boardObject = &board;
    door.boardHammer = refs.hammer;
    door.boardFirstHitSound = DoorSound("board_hit_1");
    door.boardSecondHitSound = DoorSound("board_hit_2");
    door.wireLockObject = wire1.taut;
    door.brokenWireObject = wire1.cut;
    door.targetObject = wire1.lamp;
    // Two pliers items are handed over, and both are watched by SoundsAhead below.
    door.pliers1 = refs.pliers1;
    door.pliers2 = refs.pliers2;
    door.wireLockCutSound = DoorSound("wire_cut");
    door.wireLock2Object = wire2.taut;
    door.brokenWire2Object = wire2.cut;
    door.target2Object = wire2.lamp;
    door.wireLock2CutSound = DoorSound("wire_cut");
    door.enemyObjectsToDisable = refs.enemies;

    // No lock comes off, and the door does not open, without one of these in hand.
    auto& ahead = puzzle.AddComponent<SoundsAhead>();
    ahead.watched = {refs.padlockKey, refs.codePaper, refs.hammer, refs.pliers1, refs.pliers2, refs.doorKey};
    // These names must match the ones passed to DoorSound above. Both wires share "wire_cut", so
    // it is listed once. A new lock needs its tool in watched and its sounds here.
    ahead.clips = {"padlock_unlock", "combination_unlock", "board_hit_1", "board_hit_2", "wire_cut", "escape_door"};
}

}  // namespace scenes
