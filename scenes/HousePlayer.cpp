/*
 * Builds the player as a chain of nested objects: the body with its controller, a rig for
 * crouching, a rig for the head, then the camera. Movement, sounds, the foot trigger and the
 * guards hang on the body and are wired to each other by pointer, so each part is made before the
 * one that refers to it. The hand rig stands apart in the scene and follows the camera. With touch
 * controls on, an extra canvas is built last and connected to the movement component.
 */
#include "scenes/HousePlayer.h"

#include <string>

#include "content/clips/PlayerClips.h"
#include "content/sounds/Sounds.h"
#include "menus/CameraShakeScale.h"
#include "menus/FieldOfViewSetting.h"
#include "menus/HeadBob.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/CrouchCapsule.h"
#include "player/FallOutOfWorldGuard.h"
#include "player/FixedTouchField.h"
#include "player/Joystick.h"
#include "player/PlayerMovement.h"
#include "player/TouchController.h"
#include "player/handObjectMoves.h"
#include "player/pushRigidbody.h"
#include "scenes/HouseControlPictures.h"
#include "scenes/HouseLayout.h"
#include "scenes/HouseTouchLayout.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Each sound gets a child object with a source of its own, so settings made on one, such as the
// volume of the footsteps, do not touch the others.
platform::AudioSource& Source(GameObject& parent, const std::string& name) {
    GameObject& o = GameObject::Create(name, &parent.transform());
    auto& source = o.AddComponent<platform::AudioSource>();
    source.playOnAwake = false;
    return source;
}

// Returns the rect and hands the object back through out, which is written without a check and so
// must not be null.
platform::RectTransform& Widget(GameObject& parent, const std::string& name, GameObject** out) {
    GameObject& o = GameObject::Create(name, &parent.transform());
    o.SetLayer(Layers::UI);
    *out = &o;
    return o.AddComponent<platform::RectTransform>();
}

void BuildTouchControls(platform::Scene& scene, player::PlayerMovement& movement) {
    GameObject& canvasObject = scene.CreateObject("Touch Controls");
    canvasObject.SetLayer(Layers::UI);
    HouseTouchLayout::Scale(canvasObject.AddComponent<platform::Canvas>());
    canvasObject.AddComponent<player::TouchController>().playerMovement = &movement;

    GameObject* look = nullptr;
    Widget(canvasObject, "Look Field", &look).SetStretch(0, 0, 0, 0);
    // Stretched with zero margins, the field covers the whole canvas. Moving its left anchor to
    // the middle leaves it the right half: on a canvas 1280 wide, from 640 to 1280.
    look->GetComponent<platform::RectTransform>()->anchorMin = {0.5f, 0};
    auto& lookImage = look->AddComponent<platform::Image>();
    lookImage.color = {1, 1, 1, 0};  // invisible, but it catches the fingers
    auto& field = look->AddComponent<player::FixedTouchField>();

    GameObject* stick = nullptr;
    auto& base = Widget(canvasObject, "Joystick", &stick);
    HouseTouchLayout::Place(base, menus::TouchLayout::Control::Joystick);
    auto& baseImage = stick->AddComponent<platform::Image>();
    baseImage.sprite = HouseControlPictures::Ring();
    baseImage.color = {1, 1, 1, 0.45f};
    GameObject* knobObject = nullptr;
    auto& knob = Widget(*stick, "Knob", &knobObject);
    knob.sizeDelta = {64, 64};
    auto& knobImage = knobObject->AddComponent<platform::Image>();
    knobImage.sprite = HouseControlPictures::Knob();
    knobImage.color = {0.85f, 0.82f, 0.78f, 0.55f};
    // The joystick component sits on the ring, so the knob must let a finger that lands on it
    // through to the ring.
    knobImage.raycastTarget = false;
    auto& joystick = stick->AddComponent<player::Joystick>();
    joystick.background = &base;
    joystick.handle = &knob;

    GameObject* crouch = nullptr;
    auto& crouchRect = Widget(canvasObject, "Crouch Button", &crouch);
    HouseTouchLayout::Place(crouchRect, menus::TouchLayout::Control::Crouch);
    auto& crouchImage = crouch->AddComponent<platform::Image>();
    crouchImage.sprite = HouseControlPictures::Stand();
    auto& button = crouch->AddComponent<platform::Button>();
    button.targetGraphic = &crouchImage;
    // The controller tints the picture itself; a second tint would darken it twice.
    button.transition = platform::Selectable::Transition::None;
    // The handler holds a reference to the movement component, which must therefore live as long
    // as the button can be pressed.
    button.onClick.Subscribe(&movement, [&movement] { movement.TryCrouch(); });

    movement.fixedTouchField = &field;
    movement.joystick = &joystick;
    movement.crouchButton = &button;
    movement.standSprite = HouseControlPictures::Stand();
    movement.crouchSprite = HouseControlPictures::Crouch();
    // The knob needs no entry, being a child of the stick and hidden with it.
    movement.uiObjectsToHide = {stick, crouch, look};
}

}  // namespace

GameObject& HousePlayer::Build(platform::Scene& scene, bool touchControls) {
    const HouseLayout::SpawnPoint spawn = HouseLayout::PlayerSpawn();
    GameObject& body = scene.CreateObject("Player");
    body.SetTag("Player");
    body.SetLayer(Layers::Player);
    body.transform().SetPosition(spawn.position);
    body.transform().SetEulerAngles({0, spawn.yaw, 0});

    auto& controller = body.AddComponent<platform::CharacterController>();
    controller.radius = 0.3f;
    controller.height = 1.7f;
    // Half the height, which puts the bottom of the capsule at the body's origin, the level of the
    // feet. A change of height needs the same change here.
    controller.SetCenter({0, 0.85f, 0});
    controller.stepOffset = 0.25f;
    controller.slopeLimit = 50;

    auto& bodyAnimation = body.AddComponent<platform::Animation>();
    bodyAnimation.playAutomatically = false;
    bodyAnimation.AddClip(content::PlayerClips::Crouch());
    bodyAnimation.AddClip(content::PlayerClips::Stand());

    // The name comes from the clips, because the body's animation finds this rig by its path; it
    // must stay a direct child of the body.
    GameObject& crouchRig = GameObject::Create(std::string(content::PlayerClips::kCrouchRigPath), &body.transform());
    // Crouching moves one rig and landing and bobbing the next, so a crouch adds to the head's
    // movement instead of overwriting it.
    GameObject& headRig = GameObject::Create("HeadRig", &crouchRig.transform());
    // The same eye height goes to the landing clip, the shake scale and the head bob as their rest
    // position. If one differed, the view would jump when that part took over.
    headRig.transform().SetLocalPosition({0, HouseLayout::kPlayerEyeHeight, 0});
    auto& headAnimation = headRig.AddComponent<platform::Animation>();
    headAnimation.playAutomatically = false;
    headAnimation.AddClip(content::PlayerClips::LandBad({0, HouseLayout::kPlayerEyeHeight, 0}));
    headRig.AddComponent<menus::CameraShakeScale>().restPosition = {0, HouseLayout::kPlayerEyeHeight, 0};
    auto& bob = headRig.AddComponent<menus::HeadBob>();
    bob.body = &body.transform();
    bob.restPosition = {0, HouseLayout::kPlayerEyeHeight, 0};

    GameObject& eye = GameObject::Create("Main Camera", &headRig.transform());
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<platform::Camera>();
    camera.fieldOfView = 60;
    // Far smaller than the controller's radius of 0.3, so a wall the player leans against is not
    // cut open by the near plane.
    camera.nearClipPlane = 0.03f;
    eye.AddComponent<menus::FieldOfViewSetting>();
    eye.AddComponent<platform::AudioListener>();
    // A faint cold glow around the eyes, wide and soft-edged, so the darkest corners still read as shapes:
    // no torch, just eyes used to the dark.
    auto& glow = eye.AddComponent<platform::Light>();
    glow.type = platform::Light::Type::Spot;
    glow.color = {0.6f, 0.68f, 0.85f, 1};
    glow.intensity = 0.15f;
    glow.range = 4.5f;
    glow.spotAngle = 130;

    GameObject& foot = GameObject::Create("Foot", &body.transform());
    foot.SetTag("Player");
    foot.SetLayer(Layers::IgnoreRaycast);
    // A sphere of radius 0.15 at height 0.1 reaches from 0.05 below the feet to 0.25 above, so it
    // dips into the floor it stands on. It hangs on the body and not on the crouch rig, so
    // crouching leaves it where it is.
    foot.transform().SetLocalPosition({0, 0.1f, 0});
    auto& footCollider = foot.AddComponent<platform::SphereCollider>();
    footCollider.SetRadius(0.15f);
    footCollider.SetTrigger(true);

    auto& movement = body.AddComponent<player::PlayerMovement>();
    movement.useTouchControl = touchControls;
    movement.playerCamera = &eye;
    movement.playerAnimation = &bodyAnimation;
    movement.playerHeadAnimation = &headAnimation;
    movement.obstacleLayer = Layers::Mask(Layers::Furniture);
    // A sound that is not found is skipped, so the list holds no null clips, though it may hold
    // fewer than four.
    for (int i = 1; i <= 4; ++i)
        if (auto* clip = content::Sounds::Get("footstep_wood_" + std::to_string(i))) movement.footstepClips.push_back(clip);
    movement.footstepAudioSource = &body.AddComponent<platform::AudioSource>();
    movement.footstepAudioSource->playOnAwake = false;
    // Under the creaks: a board must stand out from the player's own steps.
    movement.footstepAudioSource->volume = 0.4f;
    movement.crouchAudioSource = &Source(body, "Crouch Sound");
    movement.crouchClip = content::Sounds::Get("crouch");
    movement.standClip = content::Sounds::Get("stand");
    movement.fallDamageAudioSource = &Source(body, "Fall Damage Sound");
    movement.fallDamageSound = content::Sounds::Get("fall_thud");
    movement.airAudioSource = &Source(body, "Air Sound");
    movement.airSoundClip = content::Sounds::Get("air_rush");

    body.AddComponent<player::pushRigidbody>().pushPower = 2;
    // Well below the cellar floor: nothing in the house stands there.
    auto& guard = body.AddComponent<player::FallOutOfWorldGuard>();
    // Measured down from the cellar: with its floor at -3 the limit would be -11.
    guard.killHeight = HouseLayout::kCellarFloorY - 8;
    guard.playerMovement = &movement;
    auto& capsule = body.AddComponent<player::CrouchCapsule>();
    capsule.controller = &controller;
    capsule.rig = &crouchRig.transform();
    // Read back from the controller, so it must come after the height is set above; here it is
    // 1.7.
    capsule.standingHeight = controller.height;
    // The same constant that belongs to the crouch clips, so the capsule and the animation reckon
    // with one drop.
    capsule.rigDrop = content::PlayerClips::kCrouchDrop;

    GameObject& hand = scene.CreateObject("HandRig");
    // Starts exactly at the eye. The rig is no child of the camera, so without this it would begin
    // at the scene's origin and have to travel to the player.
    hand.transform().SetPositionAndRotation(eye.transform().position(), eye.transform().rotation());
    hand.AddComponent<player::handObjectMoves>().goFollow = &eye.transform();

    // Comes after the movement component is made, since the controls store themselves in it.
    // Without touch, its joystick, look field and crouch button keep their defaults.
    if (touchControls) BuildTouchControls(scene, movement);
    return body;
}

}  // namespace scenes
