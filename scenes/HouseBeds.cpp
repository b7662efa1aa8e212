#include "scenes/HouseBeds.h"

#include <string>

#include "content/sounds/Sounds.h"
#include "menus/FieldOfViewSetting.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/HideUnderBedTrigger.h"
#include "player/MouseLookBed.h"
#include "scenes/HouseControlPictures.h"
#include "scenes/HouseLayout.h"
#include "scenes/HouseTouchLayout.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

using platform::GameObject;
using platform::Vector3;

// How far round the bed's footprint its volume reaches: a player standing
// beside it, not one crossing the room.
constexpr float kReach = 0.7f;
constexpr float kUnderBedEye = 0.35f;

platform::Button& HideButton(platform::Scene& s, GameObject& canvas, const std::string& name, bool pc) {
    GameObject& o = s.CreateObject(name, &canvas.transform());
    o.SetLayer(Layers::UI);
    HouseTouchLayout::Place(o.AddComponent<platform::RectTransform>(), menus::TouchLayout::Control::Hide);
    auto& image = o.AddComponent<platform::Image>();
    image.sprite = HouseControlPictures::Hide();
    image.color = {1, 1, 1, 0.75f};
    auto& button = o.AddComponent<platform::Button>();
    button.targetGraphic = &image;
    if (pc) {
        GameObject& key = s.CreateObject(name + "Key", &o.transform());
        key.SetLayer(Layers::UI);
        key.AddComponent<platform::RectTransform>().SetFixed({0.5f, -0.15f}, {60, 30});
        auto& t = key.AddComponent<platform::Text>();
        t.text = "[R]";
        t.fontSize = 24;
        t.color = {0.92f, 0.88f, 0.8f, 1};
        t.alignment = platform::TextAnchor::MiddleCenter;
        t.raycastTarget = false;
    }
    o.SetActive(false);
    return button;
}

// The heading that looks out of the bed's long side facing the middle of its room.
float LookoutYaw(const HouseLayout::Furniture& bed) {
    const HouseLayout::Room* room = HouseLayout::FindRoom(bed.room);
    const bool longAlongX = bed.yaw == 90 || bed.yaw == 270;
    const Vector3 centre = room ? room->floor.Centre(bed.position.y) : bed.position;
    if (longAlongX) return centre.z <= bed.position.z ? 180.0f : 0.0f;
    return centre.x >= bed.position.x ? 90.0f : 270.0f;
}

// Under the bed, off until the player hides. Its holder is turned so that
// the view's own heading of -90 looks out of the bed.
GameObject& UnderBedView(platform::Scene& s, const HouseLayout::Furniture& bed) {
    GameObject& holder = s.CreateObject(std::string(bed.name) + "UnderBed");
    holder.transform().SetPosition(bed.position + Vector3{0, kUnderBedEye, 0});
    holder.transform().SetEulerAngles({0, LookoutYaw(bed) + 90, 0});
    GameObject& view = s.CreateObject(std::string(bed.name) + "UnderBedView", &holder.transform());
    GameObject& eye = s.CreateObject(std::string(bed.name) + "UnderBedCamera", &view.transform());
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<platform::Camera>();
    camera.fieldOfView = 60;
    camera.nearClipPlane = 0.03f;
    eye.AddComponent<menus::FieldOfViewSetting>();
    eye.AddComponent<platform::AudioListener>();
    // A glow round the eyes like the player's, brighter: no lamp reaches under a bed, and its floor would be black.
    auto& glow = eye.AddComponent<platform::Light>();
    glow.type = platform::Light::Type::Spot;
    glow.color = {0.6f, 0.68f, 0.85f, 1};
    glow.intensity = 1.2f;
    glow.range = 6;
    glow.spotAngle = 70;
    view.AddComponent<player::MouseLookBed>();
    view.SetActive(false);
    return view;
}

}  // namespace

GameObject& AddHouseBeds(platform::Scene& scene, const HouseBedsRefs& refs) {
    GameObject& canvasObject = scene.CreateObject("HideCanvas");
    canvasObject.SetLayer(Layers::UI);
    auto& canvas = canvasObject.AddComponent<platform::Canvas>();
    HouseTouchLayout::Scale(canvas);
    canvas.sortOrder = 11;
    for (const HouseLayout::Furniture& bed : HouseLayout::Beds()) {
        GameObject& volume = scene.CreateObject(std::string(bed.name) + "HideVolume");
        volume.SetLayer(Layers::IgnoreRaycast);
        volume.transform().SetPosition(bed.position + Vector3{0, 1, 0});
        volume.transform().SetEulerAngles({0, bed.yaw, 0});
        auto& box = volume.AddComponent<platform::BoxCollider>();
        box.SetSize({bed.size.x + 2 * kReach, 2, bed.size.z + 2 * kReach});
        box.SetTrigger(true);
        auto& source = volume.AddComponent<platform::AudioSource>();
        source.playOnAwake = false;

        auto& hide = volume.AddComponent<player::HideUnderBedTrigger>();
        // One button a bed, in the same place: leaving one volume for another
        // in a single step must not hide the button the other has just shown.
        hide.hideButton = &HideButton(scene, canvasObject, std::string(bed.name) + "HideButton", refs.usePCControls);
        hide.hideSprite = HouseControlPictures::Hide();
        hide.emergeSprite = HouseControlPictures::Emerge();
        hide.playerBody = refs.playerBody;
        hide.underBedObject = &UnderBedView(scene, bed);
        hide.uiObjectsToHide = refs.uiObjectsToHide;
        hide.hideSound = content::Sounds::Get("crawl_under");
        hide.emergeSound = content::Sounds::Get("crawl_out");
    }
    return canvasObject;
}

}  // namespace scenes
