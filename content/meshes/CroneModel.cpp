#include "content/meshes/CroneModel.h"

#include <cmath>

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "platform/core/Quaternion.h"
#include "platform/render/Material.h"

namespace content {

using platform::GameObject;
using platform::Material;
using platform::Vector3;

namespace {

// A flat strand of hair from `from` to `to` in the head's space, `width` across its flat face and `depth` through it.
void Strand(GameObject& head, Vector3 from, Vector3 to, float width, float depth, const Material& look) {
    const Vector3 along = to - from;
    GameObject& strand =
        Models::Part(head, "HairStrand", Meshes::Box(), (from + to) * 0.5f, {width, along.magnitude(), depth}, look);
    const Vector3 axis = Vector3::Cross(Vector3::up(), along);
    if (axis.sqrMagnitude() > 1e-8f)
        strand.transform().SetLocalRotation(
            platform::Quaternion::AngleAxis(Vector3::Angle(Vector3::up(), along), axis.normalized()));
}

}  // namespace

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
    const Material greyHair{.color = {0.3f, 0.31f, 0.3f, 1}, .roughness = 1, .emission = {0.015f, 0.015f, 0.015f, 1},
                            .rim = 0.5f};
    const Material eyes{.color = {0.9f, 0.85f, 0.6f, 1}, .roughness = 0.3f, .emission = {0.5f, 0.42f, 0.2f, 1}};

    GameObject& root = GameObject::Create("CroneModel", parent);

    // The skirt falls from the hips to the floor in the bell's shape: narrow at the waist, flared at the hem, so
    // no flat top shows under her bent back. The legs swing under it and show their feet.
    Models::Part(root, "Skirt", Meshes::Bell(), {0, 1.0f, 0}, {0.7f, 1.0f, 0.62f}, dress);
    // The apron hangs clear of the skirt's flare from the waist to the hem.
    Models::Part(root, "Apron", Meshes::Box(), {0, 0.52f, 0.24f}, {0.34f, 0.78f, 0.03f}, apron)
        .transform()
        .SetLocalEulerAngles({-10, 0, 0});
    for (auto [name, x] : {std::pair{"HipL", -0.1f}, std::pair{"HipR", 0.1f}}) {
        GameObject& hip = Models::Pivot(root, name, {x, kHipHeight, 0});
        Models::Part(hip, "Leg", Meshes::Capsule(), {0, -0.5f, 0}, {0.09f, 0.45f, 0.09f}, dress);
        Models::Part(hip, "Foot", Meshes::Box(), {0, -0.92f, 0.05f}, {0.09f, 0.06f, 0.2f}, shawl);
    }

    // Bent far forward from the hips: the stoop is the spine's rest pose. The shawl rounds her back into a hump.
    GameObject& spine = Models::Pivot(root, "Spine", {0, kHipHeight, 0});
    spine.transform().SetLocalEulerAngles({kStoop, 0, 0});
    Models::Part(spine, "Torso", Meshes::Capsule(), {0, 0.36f, 0}, {0.34f, 0.3f, 0.22f}, dress);
    Models::Part(spine, "Bib", Meshes::Box(), {0, 0.3f, 0.1f}, {0.26f, 0.36f, 0.03f}, apron);
    Models::Part(spine, "Shawl", Meshes::Sphere(), {0, 0.54f, -0.05f}, {0.44f, 0.26f, 0.32f}, shawl);
    Models::Part(spine, "Neck", Meshes::Cylinder(), {0, 0.72f, 0.04f}, {0.085f, 0.09f, 0.085f}, skin);

    GameObject& head = Models::Pivot(spine, "Head", {0, 0.8f, 0.06f});
    // The head looks up against the stoop, so her gaze is level.
    head.transform().SetLocalEulerAngles({kHeadRest, 0, 0});
    Models::Part(head, "Skull", Meshes::Sphere(), {0, 0.1f, 0}, {0.2f, 0.25f, 0.22f}, skin);
    Models::Part(head, "Hair", Meshes::Sphere(), {0, 0.15f, -0.02f}, {0.24f, 0.24f, 0.26f}, hair);
    // Long lank hair in strands all round: over the face, the eyes glinting between them, past the ears and
    // down her back, so she reads as hair from every side. The face strands start at the parting on her crown
    // and lie flat over the brow before they hang, so the top of the head reads as hair, not as a bald dome;
    // two greys and uneven widths and lengths keep it from looking combed.
    constexpr float kThin = 0.012f;
    int n = 0;
    auto tone = [&]() -> const Material& { return n++ % 3 == 1 ? greyHair : hair; };
    const float face[][3] = {{-0.096f, 0.5f, 0.022f}, {-0.07f, 0.4f, 0.018f}, {-0.044f, 0.46f, 0.024f},
                             {-0.016f, 0.32f, 0.02f}, {0.012f, 0.44f, 0.018f}, {0.04f, 0.36f, 0.024f},
                             {0.066f, 0.48f, 0.02f},  {0.094f, 0.54f, 0.022f}};
    for (const auto& [x, length, width] : face) {
        const Material& look = tone();
        const float z = 0.14f - 0.5f * std::abs(x);
        const Vector3 crown{x * 0.4f, 0.275f, -0.01f}, brow{x, 0.19f, z - 0.012f};
        Strand(head, crown, brow, width, kThin, look);
        Strand(head, brow, {x * 1.25f, 0.19f - length, z + 0.05f}, width, kThin, look);
    }
    const float sides[][2] = {{-0.07f, 0.42f}, {-0.02f, 0.5f}, {0.03f, 0.38f}, {0.075f, 0.46f}};
    for (float side : {-1.0f, 1.0f})
        for (const auto& [z, length] : sides)
            Strand(head, {side * 0.1f, 0.22f, z}, {side * 0.13f, 0.22f - length, z - 0.03f}, kThin, 0.045f, tone());
    const float back[][2] = {{-0.09f, 0.5f}, {-0.05f, 0.6f}, {-0.015f, 0.54f}, {0.02f, 0.62f}, {0.055f, 0.5f},
                             {0.09f, 0.56f}};
    for (const auto& [x, length] : back)
        Strand(head, {x * 0.5f, 0.25f, -0.1f}, {x * 1.1f, 0.25f - length, -0.17f}, 0.045f, kThin, tone());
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
