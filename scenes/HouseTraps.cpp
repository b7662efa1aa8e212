/*
 * Builds the leg trap out of simple meshes and sets up what catches the player and lets them go.
 * BuildTrap is the function behind the prefab that BearTrapTemplate hands out: it makes the plate,
 * hangs two jaws on it and adds the clip that closes them. AddHouseTraps makes the manager first,
 * gives its address to the detector on the player, stores the release button and bar in it, and
 * lays the traps last. The clip finds the jaws by name, so SnapClip and BuildTrap must agree on
 * the names and on the open angle of 80 degrees.
 */
#include "scenes/HouseTraps.h"

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/sounds/Sounds.h"
#include "platform/animation/Animation.h"
#include "platform/core/Quaternion.h"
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

const platform::Material kSteel{.color = {0.42f, 0.4f, 0.38f, 1}, .roughness = 0.25f};
const platform::Material kDarkSteel{.color = {0.16f, 0.15f, 0.14f, 1}, .roughness = 0.5f};
// The filed points catch any light there is.
const platform::Material kBright{.color = {0.7f, 0.7f, 0.68f, 1}, .roughness = 0.15f,
                                 .emission = {0.05f, 0.05f, 0.05f, 1}};

// A jaw: a half hoop of bar standing in its own YZ plane, its points along the inside towards the other jaw.
void Jaw(GameObject& jaw, float inward) {
    // Seven points on a half ellipse, 30 degrees apart, are joined by six bars. Point 0 is at z
    // 0.24, point 3 at the top with y 0.19, point 6 at z -0.24. Both ends have y 0, so turning the
    // jaw object about Z swings the hoop on its foot like a hinge.
    constexpr int kSegments = 6;
    constexpr float kHalfLength = 0.24f, kHeight = 0.19f, kPi = 3.14159265f;
    auto at = [&](int i) {
        const float a = kPi * static_cast<float>(i) / kSegments;
        return Vector3{0, std::sin(a) * kHeight, std::cos(a) * kHalfLength};
    };
    for (int i = 0; i < kSegments; ++i) {
        const Vector3 a = at(i), b = at(i + 1), mid = (a + b) * 0.5f, along = b - a;
        // Each bar is 0.012 longer than its chord so that neighbours overlap at the bend and leave
        // no gap: the first chord is about 0.100, its bar 0.112.
        GameObject& bar = content::Models::Part(jaw, "Bar", content::Meshes::Box(), mid,
                                                {0.022f, 0.022f, along.magnitude() + 0.012f}, kSteel);
        // The bar's long Z side is laid along the chord. X can serve as the up direction because
        // the chords lie in the YZ plane and are never parallel to it.
        bar.transform().SetLocalRotation(platform::Quaternion::LookRotation(along, Vector3{1, 0, 0}));
        // The tooth is 0.05 long and centred 0.03 off the bar, so it runs from 0.005 to 0.055 and
        // its root stays inside the bar. The sign of `inward` mirrors both the offset and the tilt
        // for the other jaw.
        GameObject& tooth = content::Models::Part(jaw, "Tooth", content::Meshes::Box(),
                                                  mid + Vector3{inward * 0.03f, 0, 0}, {0.05f, 0.012f, 0.02f}, kBright);
        tooth.transform().SetLocalEulerAngles({0, 0, inward * 15});
    }
}

platform::AnimationClip SnapClip() {
    // The first angles repeat those BuildTrap gives the jaws; with another open angle there, a jaw
    // would jump as the clip starts.
    platform::AnimationClip clip("Beartrap", 0.15f);
    // Both jaws start flat on the plate and close upright.
    clip.EulerRotation("JawLeft", 0, {0, 0, 80}).EulerRotation("JawLeft", 0.15f, {0, 0, 0});
    clip.EulerRotation("JawRight", 0, {0, 0, -80}).EulerRotation("JawRight", 0.15f, {0, 0, 0});
    return clip;
}

void BuildTrap(GameObject& o) {
    o.SetTag("beartrap");
    o.SetLayer(Layers::Default);  // the aim ray of the release must meet it
    // Centre 0.15 and height 0.3 put the box from the ground to 0.3 up. The open jaws reach about
    // 0.31 to each side, and the box's 0.35 covers them.
    auto& trigger = o.AddComponent<platform::BoxCollider>();
    trigger.SetSize({0.7f, 0.3f, 0.7f});
    trigger.SetCenter({0, 0.15f, 0});
    trigger.SetTrigger(true);
    // A base bar with a spring at each end, the round pan a foot presses in the middle, a chain to a stake.
    content::Models::Part(o, "Base", content::Meshes::Box(), {0, 0.012f, 0}, {0.3f, 0.024f, 0.06f}, kDarkSteel);
    for (float end : {-1.f, 1.f})
        content::Models::Part(o, "Spring", content::Meshes::Capsule(), {0, 0.025f, end * 0.3f}, {0.05f, 0.07f, 0.05f},
                              kDarkSteel)
            .transform()
            .SetLocalEulerAngles({90, 0, 0});
    content::Models::Part(o, "Pan", content::Meshes::Cylinder(), {0, 0.03f, 0}, {0.15f, 0.008f, 0.15f}, kSteel);
    // The links are 0.045 long and step by 0.05, so they read as separate pieces trailing off to
    // one side.
    for (int i = 0; i < 4; ++i)
        content::Models::Part(o, "Chain", content::Meshes::Box(), {0.22f + 0.05f * i, 0.008f, -0.12f - 0.02f * i},
                              {0.045f, 0.012f, 0.02f}, kDarkSteel);
    for (const char* side : {"JawLeft", "JawRight"}) {
        GameObject& jaw = o.scene().CreateObject(side, &o.transform());
        // Index 3 is the letter after "Jaw", L or R. The left jaw hinges at x -0.12, leans
        // outwards and has its teeth towards +X; the right one is its mirror image.
        const bool left = side[3] == 'L';
        jaw.transform().SetLocalPosition({left ? -0.12f : 0.12f, 0.02f, 0});
        jaw.transform().SetLocalEulerAngles({0, 0, left ? 80.0f : -80.0f});
        Jaw(jaw, left ? 1.0f : -1.0f);
    }
    auto& animation = o.AddComponent<platform::Animation>();
    // The jaws have to rest open until the clip is asked for.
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

// The prefab is made on the first call and shared from then on, so the reference stays good for
// the rest of the run.
const platform::Prefab& BearTrapTemplate() {
    static const platform::Prefab prefab{"BearTrap", BuildTrap};
    return prefab;
}

// Player and canvas may be null: without a player no detector is added, and without a canvas the
// manager gets no button or bar.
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
        text.text = "[F] 按住挣脱";
        text.fontSize = 28;
        text.alignment = platform::TextAnchor::MiddleCenter;
        // The label must not catch the pointer, or a press on the words would meet it instead of
        // the button.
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
    // Neither trap is turned, so the jaws close along X and the chain trails off towards +X.
    for (Vector3 at : kLyingTraps) scene.Instantiate(BearTrapTemplate(), at, platform::Quaternion::identity());
    return managerObject;
}

}  // namespace scenes
