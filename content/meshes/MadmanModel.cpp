/*
 * Builds a jointed figure by hanging shapes on nested pivots, all under one root that stands on
 * the floor. Pivots carry no scale, only a place and, for the spine and head, a resting tilt. The
 * stretching is done on the leaf parts, so turning a pivot swings its limb without shearing it.
 * Pivot names are the paths that the clips look up, so renaming or re-nesting one breaks its
 * animation.
 */
#include "content/meshes/MadmanModel.h"

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "platform/render/Material.h"

namespace content {

using platform::GameObject;
using platform::Material;
using platform::Vector3;

GameObject& MadmanModel::Build(platform::Transform* parent) {
    const Material coat{.color = {0.1f, 0.09f, 0.08f, 1}, .roughness = 1};
    const Material trousers{.color = {0.16f, 0.14f, 0.12f, 1}, .roughness = 1};
    // Bandages and skin glow faintly so he reads as a pale smear in the dark yard.
    const Material bandage{.color = {0.72f, 0.68f, 0.58f, 1}, .roughness = 1, .emission = {0.07f, 0.06f, 0.05f, 1}};
    const Material skin{.color = {0.6f, 0.55f, 0.5f, 1}, .roughness = 0.9f, .emission = {0.04f, 0.04f, 0.03f, 1}};
    const Material eyes{.color = {0.9f, 0.15f, 0.1f, 1}, .roughness = 0.3f, .emission = {0.8f, 0.1f, 0.05f, 1}};
    const Material blade{.color = {0.55f, 0.55f, 0.58f, 1}, .roughness = 0.25f};
    const Material rust{.color = {0.35f, 0.12f, 0.08f, 1}, .roughness = 0.7f};

    GameObject& root = GameObject::Create("MadmanModel", parent);
    for (auto [name, x] : {std::pair{"HipL", -0.12f}, std::pair{"HipR", 0.12f}}) {
        GameObject& hip = Models::Pivot(root, name, {x, kHipHeight, 0});
        // The capsule is 2 tall, so a scale of 0.5 makes a leg 1 long, from the hip at kHipHeight
        // 1.0 down to the floor. Change one and the other must follow.
        Models::Part(hip, "Leg", Meshes::Capsule(), {0, -0.5f, 0}, {0.12f, 0.5f, 0.12f}, trousers);
        Models::Part(hip, "Foot", Meshes::Box(), {0, -0.97f, 0.06f}, {0.11f, 0.06f, 0.26f}, coat);
    }

    // Hunched forward, as if always about to lunge.
    GameObject& spine = Models::Pivot(root, "Spine", {0, kHipHeight, 0});
    spine.transform().SetLocalEulerAngles({12, 0, 0});
    Models::Part(spine, "Torso", Meshes::Capsule(), {0, 0.4f, 0}, {0.4f, 0.36f, 0.24f}, coat);
    Models::Part(spine, "CoatTail", Meshes::Box(), {0, 0.02f, -0.08f}, {0.42f, 0.5f, 0.08f}, coat);
    Models::Part(spine, "Neck", Meshes::Cylinder(), {0, 0.78f, 0.03f}, {0.08f, 0.07f, 0.08f}, skin);

    GameObject& head = Models::Pivot(spine, "Head", {0, 0.88f, 0.05f});
    // Cancels the spine's 12 degrees of pitch, so the face looks level while the back leans.
    head.transform().SetLocalEulerAngles({-12, 0, 0});
    Models::Part(head, "Skull", Meshes::Sphere(), {0, 0.11f, 0}, {0.22f, 0.27f, 0.24f}, bandage);
    Models::Part(head, "Jaw", Meshes::Box(), {0, 0.0f, 0.06f}, {0.14f, 0.06f, 0.12f}, skin);
    for (float x : {-0.05f, 0.05f}) Models::Part(head, "Eye", Meshes::Sphere(), {x, 0.13f, 0.11f}, {0.035f, 0.025f, 0.02f}, eyes);

    for (auto [name, x] : {std::pair{"ShoulderL", -0.25f}, std::pair{"ShoulderR", 0.25f}}) {
        GameObject& shoulder = Models::Pivot(spine, name, {x, 0.66f, 0});
        // Hangs from just under the joint, -0.02, to -0.70, where the hand takes over.
        Models::Part(shoulder, "Arm", Meshes::Capsule(), {0, -0.36f, 0}, {0.09f, 0.34f, 0.09f}, coat);
        Models::Part(shoulder, "Hand", Meshes::Sphere(), {0, -0.74f, 0.02f}, {0.09f, 0.11f, 0.07f}, skin);
        // The figure faces +Z with its left side at negative x, so only the right shoulder goes on
        // to the blade.
        if (x < 0) continue;
        // A long rusted blade in the right hand, pointing ahead.
        Models::Part(shoulder, "Grip", Meshes::Cylinder(), {0, -0.76f, 0.05f}, {0.04f, 0.06f, 0.04f}, rust);
        Models::Part(shoulder, "Blade", Meshes::Box(), {0, -0.76f, 0.42f}, {0.03f, 0.08f, 0.65f}, blade);
    }
    return root;
}

}  // namespace content
