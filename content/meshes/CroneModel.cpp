#include "content/meshes/CroneModel.h"

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "platform/render/Material.h"

namespace content {

using platform::GameObject;
using platform::Material;
using platform::Vector3;

GameObject& CroneModel::Build(platform::Transform* parent) {
    // The skin glows a little so that she reads as a pale shape in a dark corridor.
    const Material dress{.color = {0.08f, 0.07f, 0.08f, 1}, .roughness = 1};
    const Material shawl{.color = {0.16f, 0.12f, 0.13f, 1}, .roughness = 1};
    const Material skin{.color = {0.78f, 0.74f, 0.66f, 1}, .roughness = 0.9f, .emission = {0.06f, 0.06f, 0.05f, 1}};
    const Material hair{.color = {0.62f, 0.62f, 0.6f, 1}, .roughness = 1, .emission = {0.04f, 0.04f, 0.04f, 1}};
    const Material eyes{.color = {0.9f, 0.85f, 0.6f, 1}, .roughness = 0.3f, .emission = {0.5f, 0.42f, 0.2f, 1}};

    GameObject& root = GameObject::Create("CroneModel", parent);

    // The skirt hangs from the hips to the floor; the legs swing under it and show their feet.
    Models::Part(root, "Skirt", Meshes::Cylinder(), {0, 0.5f, 0}, {0.46f, 0.48f, 0.42f}, dress);
    for (auto [name, x] : {std::pair{"HipL", -0.1f}, std::pair{"HipR", 0.1f}}) {
        GameObject& hip = Models::Pivot(root, name, {x, kHipHeight, 0});
        Models::Part(hip, "Leg", Meshes::Capsule(), {0, -0.5f, 0}, {0.09f, 0.45f, 0.09f}, dress);
        Models::Part(hip, "Foot", Meshes::Box(), {0, -0.92f, 0.05f}, {0.09f, 0.06f, 0.2f}, shawl);
    }

    // Bent forward from the hips: the stoop is the spine's rest pose.
    GameObject& spine = Models::Pivot(root, "Spine", {0, kHipHeight, 0});
    spine.transform().SetLocalEulerAngles({18, 0, 0});
    Models::Part(spine, "Torso", Meshes::Capsule(), {0, 0.36f, 0}, {0.34f, 0.3f, 0.22f}, dress);
    Models::Part(spine, "Shawl", Meshes::Box(), {0, 0.58f, -0.02f}, {0.44f, 0.1f, 0.26f}, shawl);
    Models::Part(spine, "Neck", Meshes::Cylinder(), {0, 0.7f, 0.03f}, {0.07f, 0.06f, 0.07f}, skin);

    GameObject& head = Models::Pivot(spine, "Head", {0, 0.8f, 0.06f});
    // The head looks up against the stoop, so her gaze is level.
    head.transform().SetLocalEulerAngles({-14, 0, 0});
    Models::Part(head, "Skull", Meshes::Sphere(), {0, 0.1f, 0}, {0.2f, 0.25f, 0.22f}, skin);
    Models::Part(head, "Hair", Meshes::Sphere(), {0, 0.15f, -0.03f}, {0.23f, 0.24f, 0.24f}, hair);
    Models::Part(head, "Bun", Meshes::Sphere(), {0, 0.2f, -0.14f}, {0.12f, 0.12f, 0.12f}, hair);
    Models::Part(head, "Nose", Meshes::Box(), {0, 0.08f, 0.115f}, {0.03f, 0.06f, 0.05f}, skin);
    GameObject& eyeLine = Models::Pivot(head, "Eyes", {0, 0.12f, 0.1f});
    for (float x : {-0.045f, 0.045f}) Models::Part(eyeLine, "Eye", Meshes::Sphere(), {x, 0, 0}, {0.03f, 0.02f, 0.02f}, eyes);

    for (auto [name, x] : {std::pair{"ShoulderL", -0.21f}, std::pair{"ShoulderR", 0.21f}}) {
        GameObject& shoulder = Models::Pivot(spine, name, {x, 0.6f, 0});
        Models::Part(shoulder, "Arm", Meshes::Capsule(), {0, -0.32f, 0}, {0.07f, 0.3f, 0.07f}, dress);
        Models::Part(shoulder, "Hand", Meshes::Sphere(), {0, -0.66f, 0.02f}, {0.08f, 0.11f, 0.05f}, skin);
    }
    return root;
}

}  // namespace content
