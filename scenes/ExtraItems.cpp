/*
 * Puts the sword and the pliers into the extra area, both as things lying in the world and as
 * hidden objects in the player's hand. One table, kItems, drives everything: its model functions
 * build both the lying and the held figure, and its tags tie the two together. The lying items
 * come from the same prefabs the pickup system gets as drop templates, so a dropped item is built
 * exactly like the first one. AddExtraItems lays the pickups first, then hangs the pickup system
 * on the player and fills in its hand objects, labels, prompts and buttons.
 */
#include "scenes/ExtraItems.h"

#include <string>
#include <vector>

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/sounds/Sounds.h"
#include "items/ItemPickupSystem.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/ExtraLayout.h"
#include "scenes/ExtraWidgets.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

using content::Meshes;
using content::Models;
using platform::GameObject;
using platform::Material;
using platform::Vector3;

const Material kSteel{.color = {0.62f, 0.63f, 0.66f, 1}, .roughness = 0.2f};
const Material kLeather{.color = {0.25f, 0.14f, 0.08f, 1}, .roughness = 0.8f};
const Material kBrass{.color = {0.7f, 0.55f, 0.25f, 1}, .roughness = 0.3f};
const Material kGrip{.color = {0.7f, 0.1f, 0.08f, 1}, .roughness = 0.6f};

// Lying flat along +Z, underside on y = 0.
void Sword(GameObject& o) {
    Models::Part(o, "Blade", Meshes::Box(), {0, 0.01f, 0.45f}, {0.06f, 0.015f, 0.8f}, kSteel);
    Models::Part(o, "Guard", Meshes::Box(), {0, 0.015f, 0.03f}, {0.22f, 0.03f, 0.04f}, kBrass);
    // A cylinder stands along Y, so the 0.09 in its Y scale is its length; the quarter turn about
    // X lays it along the blade's axis.
    Models::Part(o, "Hilt", Meshes::Cylinder(), {0, 0.015f, -0.08f}, {0.035f, 0.09f, 0.035f}, kLeather)
        .transform()
        .SetLocalEulerAngles({90, 0, 0});
}

void Pliers(GameObject& o) {
    // The two grips mirror each other through `side`: the left one sits at x = -0.022 with a yaw
    // of +9 degrees, the right one at x = 0.022 with -9.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& handle = Models::Part(o, side < 0 ? "GripLeft" : "GripRight", Meshes::Box(),
                                          {0.022f * side, 0.01f, -0.05f}, {0.018f, 0.018f, 0.13f}, kGrip);
        handle.transform().SetLocalEulerAngles({0, -9 * side, 0});
    }
    Models::Part(o, "Jaws", Meshes::Box(), {0, 0.01f, 0.06f}, {0.026f, 0.018f, 0.07f}, kSteel);
}

// One row per item. `tag` is the key: the world object carries it and the pickup system's mapping
// repeats it, so both must come from here. `size` is the full extent of the collider, not half of
// it, and `yaw` is in degrees.
struct Item {
    const char* tag;
    const char* label;
    void (*model)(GameObject&);
    Vector3 size;
    Vector3 at;
    float yaw;
};

// Order matters: AddExtraItems takes row 0 for the sword when it shrinks the blade and when it
// fills ExtraHandItems. The pliers start at y = 0.81, a centimetre above the crate, whose top
// ExtraYard sets at 0.8; change the two heights together.
const Item kItems[] = {
    {"Sword", "长剑 Sword", Sword, {0.22f, 0.05f, 1.0f}, ExtraLayout::kSword, 60},
    {"Pliers", "钳子 Pliers", Pliers, {0.08f, 0.04f, 0.22f}, ExtraLayout::kPliersCrate + Vector3{0, 0.81f, 0}, 20},
};

void BuildWorldItem(GameObject& o, const Item& item) {
    o.SetTag(item.tag);
    // The pickup system's layer mask holds this layer alone, so an item on another layer would not
    // be found by it.
    o.SetLayer(Layers::Items);
    auto& box = o.AddComponent<platform::BoxCollider>();
    box.SetSize(item.size);
    // Lifts the box by half its height so that its bottom meets the model's underside at y = 0:
    // the sword's 0.05 gives a centre of 0.025 and a box from 0 to 0.05.
    box.SetCenter({0, item.size.y / 2, 0});
    o.AddComponent<platform::Rigidbody>().SetMass(0.5f);
    item.model(o);
}

const std::vector<platform::Prefab>& DropTemplates() {
    // Built on the first call and not changed afterwards, which keeps the element addresses handed
    // to the tag mappings valid. The lambdas hold references into kItems; that is sound because
    // the table lives as long as the program, while a local copy of the row would dangle.
    static const std::vector<platform::Prefab> templates = [] {
        std::vector<platform::Prefab> out;
        for (const Item& item : kItems)
            out.push_back({std::string(item.tag) + "Drop", [&item](GameObject& o) { BuildWorldItem(o, item); }});
        return out;
    }();
    return templates;
}

// The chop: the blade comes up over the shoulder and cuts down across the view.
platform::AnimationClip Chop() {
    platform::AnimationClip clip("砍", 0.35f, platform::WrapMode::Once);
    // "Swing" is the name of the child that AddExtraItems creates under the hand object; rename
    // one and the clip no longer finds its target. The cut runs from -50 to 60 degrees in 0.12 s,
    // and the last key equals the first so the blade ends in its resting pose.
    clip.EulerRotation("Swing", 0, {0, 0, 0})
        .EulerRotation("Swing", 0.1f, {-50, 10, 0})
        .EulerRotation("Swing", 0.22f, {60, -25, 0})
        .EulerRotation("Swing", 0.35f, {0, 0, 0});
    return clip;
}

}  // namespace

ExtraHandItems AddExtraItems(platform::Scene& scene, const ExtraItemsRefs& refs) {
    ExtraHandItems hands;
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        GameObject& lying = scene.Instantiate(DropTemplates()[i], kItems[i].at,
                                              platform::Quaternion::Euler({0, kItems[i].yaw, 0}));
        lying.SetName(std::string(kItems[i].tag) + "Pickup");
    }
    // Without a player the items still lie in the yard, but all three returned pointers are null.
    if (!refs.player) return hands;

    GameObject& canvas = ExtraWidgets::Canvas("ItemCanvas", 10);
    hands.canvas = &canvas;
    auto& system = refs.player->AddComponent<items::ItemPickupSystem>();
    system.usePCControls = refs.usePCControls;
    system.raycastOrigin = refs.eye;
    system.layerMask = Layers::Mask(Layers::Items);
    GameObject& soundObject = scene.CreateObject("Pickup Sound", &refs.player->transform());
    system.audioSource = &soundObject.AddComponent<platform::AudioSource>();
    system.audioSource->playOnAwake = false;
    if (refs.eye) {
        // A child of the eye, so the drop point follows the view. With no eye, neither this point
        // nor `dropPosition` is set.
        GameObject& drop = scene.CreateObject("DropPoint", refs.eye);
        drop.transform().SetLocalPosition({0, -0.25f, 0.55f});
        system.dropPosition = &drop.transform();
    }

    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        const Item& item = kItems[i];
        GameObject& hand = scene.CreateObject(item.tag, refs.handRig);
        hand.transform().SetLocalPosition({0.22f, -0.22f, 0.4f});
        hand.transform().SetLocalEulerAngles({-25, -20, 0});
        // The model hangs on this inner object so the chop can turn it from zero while the outer
        // one keeps the resting pose in the hand. The clip keys rotation only, so the sword's 0.6
        // scale survives it.
        GameObject& swing = scene.CreateObject("Swing", &hand.transform());
        item.model(swing);
        // A full-length blade would fill the view.
        if (i == 0) swing.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
        hand.SetActive(false);
        GameObject& label = ExtraWidgets::Fixed(canvas, std::string(item.tag) + "Name", {0.5f, 0.42f}, {360, 48});
        ExtraWidgets::Caption(label, item.label, 30).color = {0.95f, 0.9f, 0.75f, 1};
        label.SetActive(false);
        // Everything the system needs for one tag. The hand and label were switched off above, so
        // nothing shows as carried at the start.
        system.tagMappings.push_back({.tag = item.tag,
                                      .mainItem = &hand,
                                      .dropItemTemplate = &DropTemplates()[i],
                                      .itemNameUI = &label,
                                      .pickupSound = content::Sounds::Get("footstep_wood_3")});
        (i == 0 ? hands.sword : hands.pliers) = &hand;
    }
    // `hands.sword` is set by the loop's first pass, so this must stay after it. The animation
    // sits on the parent of "Swing", where the clip's path starts.
    auto& chop = hands.sword->AddComponent<platform::Animation>();
    chop.playAutomatically = false;
    chop.AddClip(Chop());

    GameObject& icon = ExtraWidgets::Fixed(canvas, "PickupIcon", {0.5f, 0.5f}, {14, 14});
    auto& iconImage = icon.AddComponent<platform::Image>();
    iconImage.color = {1, 1, 1, 0.8f};
    iconImage.raycastTarget = false;
    system.pickupIcon = &icon;
    // Builds one touch button and wires its click to a method of the pickup system. `click` is
    // captured by value because the parameter is gone once the lambda returns, long before a
    // press; `system` refers to the component itself.
    auto touchButton = [&](const char* name, platform::Vector2 anchor, const char* text, void (items::ItemPickupSystem::*click)()) {
        GameObject& o = ExtraWidgets::Fixed(canvas, name, anchor, {120, 120});
        auto& image = o.AddComponent<platform::Image>();
        image.color = {1, 1, 1, 0.35f};
        auto& button = o.AddComponent<platform::Button>();
        button.targetGraphic = &image;
        button.onClick.Subscribe(&system, [&system, click] { (system.*click)(); });
        ExtraWidgets::Caption(o, text, 28);
        return &o;
    };
    system.pickupButton = touchButton("PickupButton", {0.9f, 0.55f}, "拾取", &items::ItemPickupSystem::OnPickupButtonClick);
    system.dropButton = touchButton("DropButton", {0.9f, 0.36f}, "丢弃", &items::ItemPickupSystem::OnDropButtonClick);
    // Both the touch buttons and the key prompts are built whatever `usePCControls` says; choosing
    // between them is left to the system.
    system.pcPickupButton = &ExtraWidgets::Prompt(canvas, "PickupPromptE", {0.5f, 0.35f}, {200, 48}, "[E] 拾取");
    system.pcDropIcon = &ExtraWidgets::Prompt(canvas, "DropPromptSpace", {0.88f, 0.08f}, {220, 48}, "[空格] 丢弃");
    return hands;
}

}  // namespace scenes
