#include "content/meshes/CroneModel.h"

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "platform/render/Material.h"

namespace content {

using platform::GameObject;
using platform::Material;
using platform::Vector3;

GameObject& CroneModel::Build(platform::Transform* parent) {
    // A dark dress under a pale apron and nightgown sleeves: the apron is what
    // reads against a dark wall at ten metres. Everything pale carries a faint
    // rim of cold light that nothing else in the house has.
    const Material dress{.color = {0.07f, 0.06f, 0.07f, 1}, .roughness = 1, .rim = 0.35f};
    const Material apron{.color = {0.62f, 0.6f, 0.54f, 1}, .roughness = 1, .emission = {0.025f, 0.025f, 0.022f, 1},
                         .rim = 0.8f};
    const Material shawl{.color = {0.16f, 0.12f, 0.13f, 1}, .roughness = 1, .rim = 0.35f};
    const Material skin{.color = {0.72f, 0.7f, 0.62f, 1}, .roughness = 0.9f, .emission = {0.05f, 0.05f, 0.045f, 1},
                        .rim = 0.6f};
    const Material hair{.color = {0.42f, 0.43f, 0.42f, 1}, .roughness = 1, .emission = {0.02f, 0.02f, 0.02f, 1},
                        .rim = 0.6f};
    const Material eyes{.color = {0.9f, 0.85f, 0.6f, 1}, .roughness = 0.3f, .emission = {0.5f, 0.42f, 0.2f, 1}};

    GameObject& root = GameObject::Create("CroneModel", parent);

    // The skirt hangs from the hips to the floor; the legs swing under it and show their feet.
    Models::Part(root, "Skirt", Meshes::Cylinder(), {0, 0.5f, 0}, {0.46f, 0.48f, 0.42f}, dress);
    Models::Part(root, "Apron", Meshes::Box(), {0, 0.52f, 0.2f}, {0.34f, 0.78f, 0.03f}, apron);
    for (auto [name, x] : {std::pair{"HipL", -0.1f}, std::pair{"HipR", 0.1f}}) {
        GameObject& hip = Models::Pivot(root, name, {x, kHipHeight, 0});
        Models::Part(hip, "Leg", Meshes::Capsule(), {0, -0.5f, 0}, {0.09f, 0.45f, 0.09f}, dress);
        Models::Part(hip, "Foot", Meshes::Box(), {0, -0.92f, 0.05f}, {0.09f, 0.06f, 0.2f}, shawl);
    }

    // Bent far forward from the hips: the stoop is the spine's rest pose.
    GameObject& spine = Models::Pivot(root, "Spine", {0, kHipHeight, 0});
    spine.transform().SetLocalEulerAngles({kStoop, 0, 0});
    Models::Part(spine, "Torso", Meshes::Capsule(), {0, 0.36f, 0}, {0.34f, 0.3f, 0.22f}, dress);
    Models::Part(spine, "Bib", Meshes::Box(), {0, 0.3f, 0.1f}, {0.26f, 0.36f, 0.03f}, apron);
    Models::Part(spine, "Shawl", Meshes::Sphere(), {0, 0.58f, -0.02f}, {0.5f, 0.16f, 0.32f}, shawl);
    Models::Part(spine, "Neck", Meshes::Cylinder(), {0, 0.7f, 0.03f}, {0.07f, 0.06f, 0.07f}, skin);

    GameObject& head = Models::Pivot(spine, "Head", {0, 0.8f, 0.06f});
    // The head looks up against the stoop, so her gaze is level.
    head.transform().SetLocalEulerAngles({kHeadRest, 0, 0});
    Models::Part(head, "Skull", Meshes::Sphere(), {0, 0.1f, 0}, {0.2f, 0.25f, 0.22f}, skin);
    Models::Part(head, "Hair", Meshes::Sphere(), {0, 0.16f, -0.02f}, {0.24f, 0.22f, 0.25f}, hair);
    // Long lank hair down her back and in strands over the face, the eyes glinting between them.
    Models::Part(head, "HairBack", Meshes::Box(), {0, -0.12f, -0.12f}, {0.22f, 0.5f, 0.05f}, hair);
    // Strands of uneven width and length, some lying a little forward of the others, with gaps between.
    const float strands[][4] = {{-0.1f, 0.46f, 0.03f, 0.1f},   {-0.062f, 0.38f, 0.025f, 0.115f},
                                {-0.02f, 0.3f, 0.03f, 0.125f}, {0.018f, 0.42f, 0.022f, 0.12f},
                                {0.058f, 0.35f, 0.032f, 0.118f}, {0.098f, 0.5f, 0.026f, 0.1f}};
    for (const auto& [x, length, width, z] : strands)
        Models::Part(head, "HairStrand", Meshes::Box(), {x, 0.21f - length / 2, z}, {width, length, 0.012f}, hair)
            .transform()
            .SetLocalEulerAngles({-6, 0, x * 40});
    for (float x : {-0.12f, 0.12f})
        Models::Part(head, "HairSide", Meshes::Box(), {x, -0.05f, 0.0f}, {0.03f, 0.42f, 0.18f}, hair);
    Models::Part(head, "Nose", Meshes::Box(), {0, 0.08f, 0.115f}, {0.03f, 0.06f, 0.05f}, skin);
    GameObject& eyeLine = Models::Pivot(head, "Eyes", {0, 0.12f, 0.1f});
    for (float x : {-0.052f, 0.052f}) Models::Part(eyeLine, "Eye", Meshes::Sphere(), {x, 0, 0}, {0.03f, 0.02f, 0.02f}, eyes);

    // Long arms in pale sleeves, the hands hanging to her knees with long fingers.
    for (auto [name, x] : {std::pair{"ShoulderL", -0.21f}, std::pair{"ShoulderR", 0.21f}}) {
        GameObject& shoulder = Models::Pivot(spine, name, {x, 0.6f, 0});
        Models::Part(shoulder, "Arm", Meshes::Capsule(), {0, -0.4f, 0}, {0.075f, 0.38f, 0.075f}, apron);
        Models::Part(shoulder, "Hand", Meshes::Sphere(), {0, -0.82f, 0.02f}, {0.08f, 0.11f, 0.05f}, skin);
        for (float f : {-0.025f, 0.0f, 0.025f})
            Models::Part(shoulder, "Finger", Meshes::Box(), {f, -0.93f, 0.03f}, {0.014f, 0.13f, 0.014f}, skin);
    }
    return root;
}

}  // namespace content
