/*
 * Builds the way out of the yard: the locked exit door, the lever with its lane gate, the teddy
 * bear with its scare, and the ending at the end of the lane. Each helper makes the visible parts,
 * gives them clips, colliders and sounds, and then fills in the component that runs them. The
 * helpers share the materials, ClipsOn and Usable, but depend on one another's objects for
 * nothing. What starts hidden is switched off here, and the interaction components hold the
 * pointers to it.
 */
#include "scenes/ExtraExit.h"

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/sounds/Sounds.h"
#include "content/textures/Textures.h"
#include "days/SceneFadeInAndSwitch.h"
#include "extra/ChainInteract.h"
#include "extra/DoorInteract.h"
#include "extra/EscapeSequence.h"
#include "extra/ExitDoorView.h"
#include "extra/LeverInteract.h"
#include "extra/TeddyBearInteract.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ExtraLayout.h"
#include "scenes/ExtraWidgets.h"
#include "scenes/Layers.h"

namespace scenes {

using content::Meshes;
using content::Models;
using platform::GameObject;
using platform::Material;
using platform::Vector3;
using L = ExtraLayout;

namespace {

const Material kIron{.color = {0.22f, 0.22f, 0.24f, 1}, .roughness = 0.5f};
const Material kRust{.color = {0.4f, 0.2f, 0.12f, 1}, .roughness = 0.8f};
const Material kOak{.color = {0.3f, 0.2f, 0.12f, 1}, .texture = content::Textures::WoodPlanksTexture(),
                    .roughness = 0.7f};

// Gives an object one clip that waits to be played. The animation is returned for callers that
// have to pass it on, as the exit door does; the others leave it.
platform::Animation& ClipsOn(GameObject& o, platform::AnimationClip clip) {
    auto& animation = o.AddComponent<platform::Animation>();
    animation.playAutomatically = false;
    animation.AddClip(std::move(clip));
    return animation;
}

// Something the use ray can hit: a solid box on the doors' layer, which the ray looks at.
void Usable(GameObject& o, Vector3 size, Vector3 centre = {}) {
    o.SetLayer(Layers::Doors);
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.SetSize(size);
    box.SetCenter(centre);
}

// Starts empty and hidden; the component that receives the panel is what it serves.
GameObject& HintPanel(GameObject& canvas, const char* name) {
    GameObject& panel = ExtraWidgets::Prompt(canvas, name, {0.5f, 0.25f}, {620, 60}, "");
    panel.SetActive(false);
    return panel;
}

void ExitDoor(platform::Scene& scene, const ExtraExitRefs& refs, GameObject& canvas) {
    // The door swings on its hinge at the west side of the gap; the leaf is the part that is used.
    GameObject& hinge = scene.CreateObject("ExitDoor");
    hinge.transform().SetPosition(L::kExitDoorHinge + Vector3{0, 0, 0.2f});
    platform::AnimationClip open("EsDoorOp", 1.8f);
    // The door gives 8 degrees in the first 0.4 s, then swings the other 97 in the 1.4 s left, so
    // it seems to stick before it opens.
    open.EulerRotation("", 0, {0, 0, 0}).EulerRotation("", 0.4f, {0, -8, 0}).EulerRotation("", 1.8f, {0, -105, 0});
    auto& animation = ClipsOn(hinge, open);
    // Its middle lies half its width, 0.6, from the hinge, so the leaf turns about its edge; at
    // half its height, 1.1, it stands on the hinge's level.
    GameObject& leaf = Models::Part(hinge, "ExitDoorLeaf", Meshes::Box(), {0.6f, 1.1f, 0}, {1.2f, 2.2f, 0.12f}, kOak);
    Usable(leaf, {1, 1, 1});
    // A kinematic leaf: the physics follows the clip as it swings.
    leaf.AddComponent<platform::Rigidbody>().SetKinematic(true);
    auto& sound = leaf.AddComponent<platform::AudioSource>();
    sound.playOnAwake = false;
    sound.spatialBlend = 1;

    GameObject& chain = scene.CreateObject("Chain");
    chain.transform().SetPosition({0, 1.1f, L::kYardLength - 0.05f});
    for (int i = 0; i < 2; ++i) {
        // The two strands mirror each other: one 0.25 up and tilted by 14 degrees, the other 0.25
        // down and tilted by -14.
        GameObject& strand = Models::Part(chain, "Strand", Meshes::Box(), {0, 0.25f * (i == 0 ? 1.0f : -1.0f), 0},
                                          {1.3f, 0.05f, 0.05f}, kIron);
        strand.transform().SetLocalEulerAngles({0, 0, i == 0 ? 14.0f : -14.0f});
    }
    Models::Part(chain, "Padlock", Meshes::Box(), {0, 0, -0.03f}, {0.14f, 0.18f, 0.08f}, kRust);
    // One box round both strands and the padlock, so the chain is used as a whole wherever the ray
    // meets it.
    Usable(chain, {1.3f, 0.8f, 0.25f});
    auto& chainUse = chain.AddComponent<extra::ChainInteract>();
    chainUse.pliersObject = refs.pliers;
    GameObject& chainHint = HintPanel(canvas, "ChainHint");
    chainUse.hintPanel = &chainHint;
    chainUse.hintText = chainHint.GetComponentInChildren<platform::Text>(true);

    auto& door = leaf.AddComponent<extra::DoorInteract>();
    door.doorName = "出口门";
    // The door's list of locks starts with the chain, and the brick pile joins it if there is one.
    // The boss fight holds that same pile, so what happens to it there bears on this door.
    door.doorLocks = {&chain};
    if (refs.brickPile) door.doorLocks.push_back(refs.brickPile);
    door.playerObject = refs.player;
    door.hintPanel = &HintPanel(canvas, "ExitDoorHint");
    door.audioSource = &sound;
    door.failSound = content::Sounds::Get("door_locked");
    door.successSound = content::Sounds::Get("chain_fall");
    door.doorOpenSound = content::Sounds::Get("door_open");
    // The animation sits on the hinge while this component sits on the leaf, so it has to be
    // handed over.
    door.doorAnimation = &animation;

    GameObject& view = scene.CreateObject("ExitDoorEscapeCamera");
    view.transform().SetPosition(L::kEscapeCamera);
    view.transform().SetEulerAngles({4, -12, 0});
    auto& camera = view.AddComponent<platform::Camera>();
    camera.depth = 3;
    camera.fieldOfView = 60;
    view.AddComponent<platform::AudioListener>();
    GameObject& beyond = scene.CreateObject("BeyondExitDoor");
    beyond.transform().SetPosition(L::kBeyondExitDoor);
    auto& glue = view.AddComponent<extra::ExitDoorView>();
    // The door and its camera view refer to each other: the view gets the door, its animation and
    // the point beyond it, and the door gets the view's object below.
    glue.door = &door;
    glue.doorAnimation = &animation;
    glue.playerObject = refs.player;
    glue.returnPoint = &beyond.transform();
    // Switched off only after its fields are set, so the view has all it needs by the time it is
    // switched on.
    view.SetActive(false);
    door.escapeCameraObject = &view;
}

void LeverAndGate(platform::Scene& scene) {
    GameObject& gate = scene.CreateObject("LaneGate");
    // The gate's middle at half its height of 2.6, so it stands on the ground. The clip below
    // starts from this same point.
    const Vector3 up{0, 1.3f, L::kBarrierZ};
    gate.transform().SetPosition(up);
    // Nine bars 0.45 apart, from -1.8 to 1.8, within the rail and the collider, which are both 4
    // wide.
    for (int i = 0; i < 9; ++i)
        Models::Part(gate, "Bar", Meshes::Box(), {-1.8f + 0.45f * static_cast<float>(i), 0, 0}, {0.07f, 2.6f, 0.07f}, kIron);
    Models::Part(gate, "Rail", Meshes::Box(), {0, 1.1f, 0}, {4, 0.1f, 0.1f}, kIron);
    auto& gateBox = gate.AddComponent<platform::BoxCollider>();
    gateBox.SetSize({4, 2.6f, 0.2f});
    // Kinematic, so the gate's collider goes where the clip takes it and gravity doesn't pull it
    // down.
    gate.AddComponent<platform::Rigidbody>().SetKinematic(true);
    // The gate grinds down into its slot in the ground.
    platform::AnimationClip grind("GrindMove", 2.5f);
    // The gate has no parent, so the keys are places in the scene, not offsets. Sinking by 2.75
    // takes the middle from 1.3 to -1.45 and the top edge to -0.15, just under the ground.
    grind.Position("", 0, up).Position("", 2.5f, up - Vector3{0, 2.75f, 0});
    ClipsOn(gate, grind);
    auto& grindSound = gate.AddComponent<platform::AudioSource>();
    grindSound.playOnAwake = false;
    grindSound.spatialBlend = 1;

    GameObject& lever = scene.CreateObject("Lever");
    lever.transform().SetPosition(L::kLever);
    Models::Part(lever, "Plate", Meshes::Box(), {0.1f, 0, 0}, {0.06f, 0.5f, 0.3f}, kRust);
    // A child of its own, so the pull turns the rod and the knob while the plate stays still. The
    // clip finds it by the name "Handle": rename one and the other must follow.
    GameObject& handle = scene.CreateObject("Handle", &lever.transform());
    handle.transform().SetLocalEulerAngles({40, 0, 0});
    Models::Part(handle, "Rod", Meshes::Cylinder(), {0, 0.22f, 0}, {0.04f, 0.22f, 0.04f}, kIron);
    Models::Part(handle, "Knob", Meshes::Sphere(), {0, 0.45f, 0}, {0.1f, 0.1f, 0.1f}, kRust);
    platform::AnimationClip pull("Spak", 0.6f);
    // Starts at the 40 degrees the handle is built with, so it doesn't jump, and sweeps 80 degrees
    // in 0.6 s.
    pull.EulerRotation("Handle", 0, {40, 0, 0}).EulerRotation("Handle", 0.6f, {-40, 0, 0});
    ClipsOn(lever, pull);
    // Raised by 0.2, the box reaches from -0.3 to 0.7 and takes in the plate as well as the handle
    // above it.
    Usable(lever, {0.4f, 1, 0.5f}, {0, 0.2f, 0});
    auto& lamp = lever.AddComponent<platform::Light>();
    lamp.color = {0.9f, 0.3f, 0.2f, 1};
    lamp.intensity = 0.6f;
    lamp.range = 3;
    auto& source = lever.AddComponent<platform::AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = 1;
    auto& use = lever.AddComponent<extra::LeverInteract>();
    // The lever works on the gate's object, which carries its own clip, collider and sound source.
    use.barrierObject = &gate;
    use.leverSound = content::Sounds::Get("lever_grind");
}

void TeddyAndScare(platform::Scene& scene) {
    const Material fur{.color = {0.55f, 0.38f, 0.22f, 1}, .roughness = 1};
    const Material button{.color = {0.05f, 0.05f, 0.05f, 1}, .roughness = 0.3f};
    GameObject& teddy = scene.CreateObject("TeddyBear");
    teddy.transform().SetPosition(L::kTeddy + Vector3{0, 0.45f, 0});
    teddy.transform().SetEulerAngles({0, 160, 0});
    Models::Part(teddy, "Body", Meshes::Sphere(), {0, 0.17f, 0}, {0.3f, 0.34f, 0.26f}, fur);
    Models::Part(teddy, "Head", Meshes::Sphere(), {0, 0.44f, 0}, {0.24f, 0.22f, 0.22f}, fur);
    for (float x : {-0.09f, 0.09f}) {
        Models::Part(teddy, "Ear", Meshes::Sphere(), {x, 0.56f, 0}, {0.08f, 0.08f, 0.05f}, fur);
        // The eyes sit at half the ears' distance from the middle, 0.045 to either side.
        Models::Part(teddy, "Eye", Meshes::Sphere(), {x * 0.5f, 0.47f, 0.1f}, {0.03f, 0.03f, 0.02f}, button);
    }
    // Reaches from -0.025 to 0.625, which covers the bear from its base to the tips of its ears.
    Usable(teddy, {0.35f, 0.65f, 0.35f}, {0, 0.3f, 0});
    auto& voice = teddy.AddComponent<platform::AudioSource>();
    voice.playOnAwake = false;

    // A grey face that rushes up out of the bench at the one who picks the bear up.
    const Material pale{.color = {0.8f, 0.8f, 0.78f, 1}, .roughness = 1, .emission = {0.25f, 0.25f, 0.24f, 1}};
    const Material hollow{.color = {0, 0, 0, 1}, .roughness = 1};
    GameObject& scare = scene.CreateObject("ScareFace");
    // Set 0.75 above the bear and 0.7 to its negative z side. The half turn below points the face
    // the same way, since its sockets and mouth are on its own positive z side.
    scare.transform().SetPosition(L::kTeddy + Vector3{0, 1.2f, -0.7f});
    scare.transform().SetEulerAngles({0, 180, 0});
    Models::Part(scare, "Face", Meshes::Sphere(), {0, 0, 0}, {0.5f, 0.7f, 0.4f}, pale);
    for (float x : {-0.12f, 0.12f}) Models::Part(scare, "Socket", Meshes::Sphere(), {x, 0.08f, 0.17f}, {0.11f, 0.14f, 0.06f}, hollow);
    Models::Part(scare, "Mouth", Meshes::Sphere(), {0, -0.2f, 0.17f}, {0.16f, 0.22f, 0.06f}, hollow);
    platform::AnimationClip lunge("ScareLunge", 0.5f);
    // Springs from half size to 1.3 in 0.12 s, then eases back to 1.1 by 0.5 s; the fast first
    // step makes the lunge.
    lunge.Scale("", 0, {0.5f, 0.5f, 0.5f}).Scale("", 0.12f, {1.3f, 1.3f, 1.3f}).Scale("", 0.5f, {1.1f, 1.1f, 1.1f});
    ClipsOn(scare, lunge);

    auto& use = teddy.AddComponent<extra::TeddyBearInteract>();
    use.scareObject = &scare;
    // Has to match the name given to the clip above.
    use.scareAnimationName = "ScareLunge";
    use.scareSound = content::Sounds::Get("scare_sting");
}

void Ending(platform::Scene& scene, const ExtraExitRefs& refs) {
    GameObject& canvas = ExtraWidgets::Canvas("EndingCanvas", 60);
    platform::Image& black = ExtraWidgets::FullScreen(canvas, "EndingBlack");
    // Fully clear at first, so the screen in front of everything hides nothing until its alpha is
    // raised.
    black.color = {0, 0, 0, 0};

    // The road beyond the lane at dawn through its own camera, with the title over it, under the black.
    GameObject& ending = ExtraWidgets::Canvas("Ending", 55);
    // The camera, its listener and the ambient light hang under the ending's object, so they come
    // on with it and leave the yard's light alone until then.
    GameObject& view = scene.CreateObject("EndingCamera", &ending.transform());
    view.SetLayer(Layers::Default);
    view.transform().SetPosition({0, 1.7f, L::kLaneEnd - 4});
    auto& camera = view.AddComponent<platform::Camera>();
    // Above the depths of the cutscene's camera, 2, and the escape camera, 3.
    camera.depth = 10;
    view.AddComponent<platform::AudioListener>();
    auto& dawn = view.AddComponent<platform::Light>();
    dawn.type = platform::Light::Type::Ambient;
    dawn.color = {0.9f, 0.6f, 0.45f, 1};
    dawn.intensity = 0.25f;
    GameObject& title = ExtraWidgets::Fixed(ending, "EndingTitle", {0.5f, 0.6f}, {1000, 220});
    ExtraWidgets::Caption(title, "你逃出来了\nYou escaped", 56).color = {0.95f, 0.9f, 0.8f, 1};
    // A while on the dawn, then the game fades out and goes back to the menu by itself.
    platform::Image& fade = ExtraWidgets::FullScreen(ending, "EndingFade");
    fade.color = {0, 0, 0, 0};
    // Under the ending's object as well, so its wait and fade begin only when the ending is shown.
    // It uses the ending's own black image, not the one the escape sequence holds.
    scene.CreateObject("EndingReturn", &ending.transform()).AddComponent<days::SceneFadeInAndSwitch>().blackScreen = &fade;
    ending.SetActive(false);

    GameObject& trigger = scene.CreateObject("EndingTrigger");
    // Kept off the layers that rays look at, so this unseen box doesn't stand in the way of them.
    trigger.SetLayer(Layers::IgnoreRaycast);
    trigger.transform().SetPosition({0, 1.5f, L::kEndingTriggerZ});
    auto& box = trigger.AddComponent<platform::BoxCollider>();
    // Twice the half width spans the lane from side to side, and a height of 3 round a middle of
    // 1.5 starts at the ground, so the player cannot walk past it.
    box.SetSize({2 * L::kLaneHalfWidth, 3, 2});
    // A trigger reports the player's entry without blocking the way.
    box.SetTrigger(true);
    auto& sequence = trigger.AddComponent<extra::EscapeSequence>();
    sequence.blackScreenObject = &black.gameObject();
    sequence.playerObject = refs.player;
    sequence.endingObject = &ending;
    sequence.uiObjectsToHide = refs.uiObjectsToHide;
}

}  // namespace

void AddExtraExit(platform::Scene& scene, const ExtraExitRefs& refs) {
    // One canvas for the hints of both the chain and the door, below the ending's two canvases in
    // order.
    GameObject& canvas = ExtraWidgets::Canvas("ExitHintCanvas", 15);
    ExitDoor(scene, refs, canvas);
    LeverAndGate(scene);
    TeddyAndScare(scene);
    Ending(scene, refs);
}

}  // namespace scenes
