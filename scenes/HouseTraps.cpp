#include "scenes/HouseTraps.h"

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/sounds/Sounds.h"
#include "platform/animation/Animation.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/BearTrap.h"
#include "player/BearTrapManager.h"
#include "player/PlayerTrapDetector.h"
#include "scenes/Layers.h"

namespace scenes {

using platform::GameObject;
using platform::Vector3;

namespace {

const platform::Material kSteel{.color = {0.35f, 0.33f, 0.3f, 1}, .roughness = 0.4f};

platform::AnimationClip SnapClip() {
    platform::AnimationClip clip("Beartrap", 0.15f);
    // Both jaws start flat on the plate and close upright.
    clip.EulerRotation("JawLeft", 0, {0, 0, 80}).EulerRotation("JawLeft", 0.15f, {0, 0, 0});
    clip.EulerRotation("JawRight", 0, {0, 0, -80}).EulerRotation("JawRight", 0.15f, {0, 0, 0});
    return clip;
}

void BuildTrap(GameObject& o) {
    o.SetTag("beartrap");
    o.SetLayer(Layers::Default);  // the aim ray of the release must meet it
    auto& trigger = o.AddComponent<platform::BoxCollider>();
    trigger.SetSize({0.7f, 0.3f, 0.7f});
    trigger.SetCenter({0, 0.15f, 0});
    trigger.SetTrigger(true);
    content::Models::Part(o, "Plate", content::Meshes::Cylinder(), {0, 0.01f, 0}, {0.6f, 0.01f, 0.6f}, kSteel);
    for (const char* side : {"JawLeft", "JawRight"}) {
        GameObject& jaw = o.scene().CreateObject(side, &o.transform());
        const float x = side[3] == 'L' ? -0.12f : 0.12f;
        jaw.transform().SetLocalPosition({x, 0.02f, 0});
        jaw.transform().SetLocalEulerAngles({0, 0, side[3] == 'L' ? 80.0f : -80.0f});
        content::Models::Part(jaw, "Teeth", content::Meshes::Box(), {0, 0.1f, 0}, {0.02f, 0.2f, 0.5f}, kSteel);
    }
    auto& animation = o.AddComponent<platform::Animation>();
    animation.playAutomatically = false;
    animation.AddClip(SnapClip());
    auto& trap = o.AddComponent<player::BearTrap>();
    trap.trapClipSound = content::Sounds::Get("trap_snap");
    trap.trapReleaseSound = content::Sounds::Get("trap_release");
}

// Spots on the ground floor off the straight ways through: along the hall's
// west wall between two doors, and in the kitchen's corner by the door.
constexpr Vector3 kLyingTraps[] = {{6.5f, 0, 6.0f}, {4.8f, 0, 10.8f}};

}  // namespace

const platform::Prefab& BearTrapTemplate() {
    static const platform::Prefab prefab{"BearTrap", BuildTrap};
    return prefab;
}

GameObject& AddHouseTraps(platform::Scene& scene, const HouseTrapsRefs& refs) {
    GameObject& managerObject = scene.CreateObject("BearTrapManager");
    auto& manager = managerObject.AddComponent<player::BearTrapManager>();
    manager.playerMovementScript = refs.playerMovement;
    manager.playerCamera = refs.playerCamera;
    if (refs.player) refs.player->AddComponent<player::PlayerTrapDetector>().trapManager = &manager;

    if (refs.canvas) {
        GameObject& button = scene.CreateObject("ReleaseTrapButton", &refs.canvas->transform());
        button.SetLayer(Layers::UI);
        button.AddComponent<platform::RectTransform>().SetFixed({0.5f, 0.3f}, {220, 80});
        button.AddComponent<platform::Image>().color = {0.15f, 0.05f, 0.05f, 0.85f};
        manager.releaseButton = &button.AddComponent<platform::Button>();
        GameObject& label = scene.CreateObject("Label", &button.transform());
        auto& text = label.AddComponent<platform::Text>();
        text.text = "按住 F 挣脱";
        text.fontSize = 28;
        text.alignment = platform::TextAnchor::MiddleCenter;
        text.raycastTarget = false;

        GameObject& bar = scene.CreateObject("ReleaseProgress", &refs.canvas->transform());
        bar.SetLayer(Layers::UI);
        bar.AddComponent<platform::RectTransform>().SetFixed({0.5f, 0.22f}, {320, 18});
        auto& fill = bar.AddComponent<platform::Image>();
        fill.type = platform::Image::Type::Filled;
        fill.color = {0.8f, 0.1f, 0.1f, 1};
        fill.raycastTarget = false;
        manager.progressBar = &fill;
    }
    for (Vector3 at : kLyingTraps) scene.Instantiate(BearTrapTemplate(), at, platform::Quaternion::identity());
    return managerObject;
}

}  // namespace scenes
