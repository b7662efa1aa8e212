/*
 * Fills a scene with a furnished room to render: surfaces and furniture first, then as many lamps
 * as asked for, then crates until a wanted number of renderers is reached. The crates depend on a
 * count of what is already under the room, so anything else that belongs to it must be added
 * before them. A camera with a torch, a post-processing volume and fog complete the view.
 */
#include "content/meshes/TestRoom.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/textures/Textures.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderSettings.h"

namespace content {

using platform::GameObject;
using platform::Material;
using platform::Vector3;

namespace {
// Inner measures: the room runs from -4 to 4 in x, -5 to 5 in z and 0 to 2.8 in y.
constexpr float kHalfWidth = 4, kHalfDepth = 5, kHeight = 2.8f;
}

void TestRoom::Build(platform::Scene& scene, const Options& options) {
    GameObject& room = scene.CreateObject("Room");
    const Material floor{.texture = Textures::WoodPlanksTexture(), .textureScale = {4, 5}, .roughness = 0.55f};
    const Material wall{.texture = Textures::WallpaperTexture(), .textureScale = {4, 1.4f}, .roughness = 0.9f};
    const Material ceiling{.texture = Textures::PlasterTexture(), .textureScale = {3, 3}, .roughness = 1};
    const Material tiles{.texture = Textures::TilesTexture(), .textureScale = {3, 2}, .roughness = 0.3f};
    const Material wood{.color = {0.55f, 0.4f, 0.3f, 1}, .texture = Textures::WoodPlanksTexture(), .roughness = 0.6f};
    const Material sheets{.color = {0.55f, 0.55f, 0.6f, 1}, .roughness = 1};

    Models::Part(room, "Floor", Meshes::Plane(), {0, 0, 0}, {2 * kHalfWidth, 1, 2 * kHalfDepth}, floor);
    // Its top is 0.01 above the floor, enough to keep the two surfaces from flickering through
    // each other.
    Models::Part(room, "Rug", Meshes::Box(), {1.5f, 0.005f, 2.5f}, {2, 0.01f, 1.5f}, tiles);
    Models::Part(room, "Ceiling", Meshes::Box(), {0, kHeight + 0.05f, 0}, {2 * kHalfWidth, 0.1f, 2 * kHalfDepth}, ceiling);
    // Walls are 0.1 thick and their centres sit 0.05 outside the room, so the inner face is
    // exactly on the limit.
    Models::Part(room, "WallNorth", Meshes::Box(), {0, kHeight / 2, kHalfDepth + 0.05f}, {2 * kHalfWidth, kHeight, 0.1f}, wall);
    Models::Part(room, "WallSouth", Meshes::Box(), {0, kHeight / 2, -kHalfDepth - 0.05f}, {2 * kHalfWidth, kHeight, 0.1f}, wall);
    Models::Part(room, "WallEast", Meshes::Box(), {kHalfWidth + 0.05f, kHeight / 2, 0}, {0.1f, kHeight, 2 * kHalfDepth}, wall);
    Models::Part(room, "WallWest", Meshes::Box(), {-kHalfWidth - 0.05f, kHeight / 2, 0}, {0.1f, kHeight, 2 * kHalfDepth}, wall);

    Models::Table(&room.transform(), {1.5f, 0, 2.5f}, wood);
    Models::Chair(&room.transform(), {1.5f, 0, 1.7f}, wood);
    GameObject& bed = Models::Bed(&room.transform(), {-2.8f, 0, 3}, wood, sheets);
    bed.AddComponent<platform::Outline>();
    GameObject& ball = Models::Part(room, "Ball", Meshes::Sphere(), {1.3f, 0.95f, 2.4f}, {0.3f, 0.3f, 0.3f},
                                    Material{.color = {0.6f, 0.08f, 0.06f, 1}, .roughness = 0.25f});
    (void)ball;

    for (int i = 0; i < options.lamps; ++i) {
        // Spaces the lamps evenly on an ellipse 0.6 inside the walls, half a step off zero. Two
        // lamps get a quarter and three quarters of a turn, so they stand at x 3.4 and -3.4. With
        // no lamps the loop does not run and nothing is divided by zero.
        const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(options.lamps);
        Models::Lamp(&room.transform(), {std::sin(a) * (kHalfWidth - 0.6f), 0, std::cos(a) * (kHalfDepth - 0.6f)}, 6);
    }
    // Nothing is added if the room already has enough renderers. Were 33 found and 100 wanted, 67
    // crates would follow, in rows of 9, as the root of 67 is about 8.2.
    const int crates = std::max(0, options.fillToRenderers -
                                       static_cast<int>(room.GetComponentsInChildren<platform::Renderer>().size()));
    const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(crates))));
    for (int i = 0; i < crates; ++i) {
        // Column i % perRow and row i / perRow are spread from wall to wall with a margin of 0.5.
        // The lower limit of 1 on the divisor is for a single crate, which lands in the corner at
        // (-3.5, -4.5).
        const float x = -kHalfWidth + 0.5f + (2 * kHalfWidth - 1) * static_cast<float>(i % perRow) / static_cast<float>(std::max(perRow - 1, 1));
        const float z = -kHalfDepth + 0.5f + (2 * kHalfDepth - 1) * static_cast<float>(i / perRow) / static_cast<float>(std::max(perRow - 1, 1));
        Models::Part(room, "Crate", Meshes::Box(), {x, 0.1f, z}, {0.2f, 0.2f, 0.2f}, wood);
    }

    GameObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.3f, 1.6f, -3.8f});
    eye.transform().SetEulerAngles({12, 5, 0});
    auto& camera = eye.AddComponent<platform::Camera>();
    camera.fieldOfView = 65;
    // Sits on the camera's own object, so the beam points wherever the camera looks.
    auto& torch = eye.AddComponent<platform::Light>();
    torch.type = platform::Light::Type::Spot;
    torch.color = {0.85f, 0.9f, 1.0f, 1};
    torch.intensity = 3;
    torch.range = 12;
    torch.spotAngle = 40;

    GameObject& effects = scene.CreateObject("Post Processing");
    auto& volume = effects.AddComponent<platform::PostProcessVolume>();
    volume.vignette.intensity = 0.35f;
    volume.chromaticAberration.intensity = 0.1f;

    // These settings are static, not part of the scene, so they stay in force until other code
    // changes them. From the camera's place the farthest corner is about 9.9 away, short of the 16
    // where the fog ends.
    platform::RenderSettings::fog = true;
    platform::RenderSettings::fogStartDistance = 3;
    platform::RenderSettings::fogEndDistance = 16;
}

}  // namespace content
