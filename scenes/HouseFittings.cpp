#include "scenes/HouseFittings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/textures/Textures.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"
#include "scenes/HouseLayout.h"

namespace scenes {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Material;
using platform::Vector3;
using L = HouseLayout;

// A pendant under the ceiling of the room the lamp lights: a cord, a drum of cloth that glows with the bulb
// and the bulb itself below its rim, bright enough to be the brightest thing in the room.
void Pendant(platform::Scene& scene, const platform::Light& lamp) {
    const Vector3 at = lamp.transform().position();
    const L::Room* room = L::RoomAt(at - Vector3{0, 1.0f, 0});
    const float ceiling = (room ? room->floorY : 0) + L::kCeilingHeight;
    const float cellarCeiling = L::kCeilingHeight;
    const float top = room && room->name == "Cellar" ? cellarCeiling : ceiling;
    const Color c = lamp.color;
    GameObject& o = scene.CreateObject(lamp.gameObject().name() + " Fitting");
    o.transform().SetPosition(at);
    const float cord = std::max(top - at.y - 0.1f, 0.05f);
    const Material black{.color = {0.03f, 0.03f, 0.03f, 1}, .roughness = 0.5f};
    content::Models::Part(o, "Lamp Cord", content::Meshes::Cylinder(), {0, 0.1f + cord / 2, 0}, {0.015f, cord / 2, 0.015f},
                          black);
    const bool bare = lamp.shade < 0.5f;
    if (!bare)
        content::Models::Part(o, "Lamp Shade", content::Meshes::Cylinder(), {0, 0.1f, 0}, {0.5f, 0.12f, 0.5f},
                              {.color = {0.5f, 0.4f, 0.3f, 1}, .roughness = 1,
                               .emission = {c.r * 1.6f, c.g * 1.6f, c.b * 1.6f, 1}});
    const float bulb = bare ? 2.2f : 1.0f;
    content::Models::Part(o, "Lamp Bulb", content::Meshes::Sphere(), {0, -0.02f, 0}, Vector3{0.09f, 0.11f, 0.09f} * bulb,
                          {.color = Color::white(), .roughness = 1, .emission = {c.r * 2.2f, c.g * 2.2f, c.b * 2.2f, 1}});
    // A haze of light round the bulb, laid over the picture, bright near it and fainter farther out: the glow a
    // camera's eye sees round a lamp in the dark.
    content::Models::Part(o, "Lamp Halo", content::Meshes::Sphere(), {0, -0.02f, 0}, Vector3{0.2f, 0.2f, 0.2f} * bulb,
                          {.color = {0, 0, 0, 0.6f}, .roughness = 1, .emission = {c.r * 3, c.g * 3, c.b * 3, 1}});
    content::Models::Part(o, "Lamp Glow", content::Meshes::Sphere(), {0, -0.02f, 0}, Vector3{0.36f, 0.36f, 0.36f} * bulb,
                          {.color = {0, 0, 0, 0.14f}, .roughness = 1, .emission = {c.r * 2, c.g * 2, c.b * 2, 1}});
}

struct Window {
    const char* name;
    Vector3 centre;  // on the inner face of the outer wall, at the middle of the pane
    Vector3 inward;  // into the room
};

// A pane of night sky with frame and boards nailed across, and a cold glow from it into the room.
void BoardedWindow(platform::Scene& scene, const Window& w) {
    GameObject& o = scene.CreateObject(std::string(w.name) + " Window");
    o.transform().SetPosition(w.centre);
    o.transform().SetRotation(platform::Quaternion::LookRotation(w.inward));
    const Material sky{.color = Color::black(), .roughness = 1, .emission = {0.1f, 0.13f, 0.2f, 1}};
    const Material frame{.color = {0.35f, 0.3f, 0.26f, 1}, .roughness = 0.8f};
    const Material board{.color = {0.4f, 0.3f, 0.2f, 1}, .texture = content::Textures::WoodPlanksTexture(),
                         .roughness = 0.9f};
    const float width = 0.9f, height = 1.1f;
    content::Models::Part(o, "Window Pane", content::Meshes::Box(), {0, 0, 0.005f}, {width, height, 0.01f}, sky);
    for (float side : {-1.f, 1.f}) {
        content::Models::Part(o, "Window Jamb", content::Meshes::Box(), {side * (width / 2 + 0.04f), 0, 0.03f},
                              {0.08f, height + 0.16f, 0.06f}, frame);
        content::Models::Part(o, "Window Rail", content::Meshes::Box(), {0, side * (height / 2 + 0.04f), 0.03f},
                              {width + 0.16f, 0.08f, 0.06f}, frame);
    }
    content::Models::Part(o, "Window Sill", content::Meshes::Box(), {0, -height / 2 - 0.07f, 0.09f}, {width + 0.3f, 0.04f, 0.18f},
                          frame);
    // Boards at odd angles, with gaps the moon shows through.
    const float tilts[] = {-7, 4, -2};
    const float heights[] = {0.32f, -0.02f, -0.36f};
    for (int i = 0; i < 3; ++i) {
        GameObject& b = content::Models::Part(o, "Window Board", content::Meshes::Box(), {0, heights[i], 0.075f},
                                              {width + 0.25f, 0.16f, 0.03f}, board);
        b.transform().SetLocalEulerAngles({0, 0, tilts[i]});
    }
    GameObject& glow = scene.CreateObject(std::string(w.name) + " Moonlight");
    glow.transform().SetPosition(w.centre + w.inward * 0.6f - Vector3{0, 0.3f, 0});
    auto& light = glow.AddComponent<platform::Light>();
    light.color = {0.55f, 0.65f, 1.0f, 1};
    light.intensity = 0.9f;
    light.range = 4;
}

}  // namespace

void AddHouseFittings(platform::Scene& scene) {
    std::vector<const platform::Light*> lamps;
    for (const platform::Light* l : scene.FindObjectsOfType<platform::Light>(true))
        if (l->type == platform::Light::Type::Point) lamps.push_back(l);
    for (const platform::Light* l : lamps) Pendant(scene, *l);

    const float inner = L::kWallThickness / 2 + 0.001f, up = L::kUpperFloorY, sill = 1.5f;
    const Vector3 east{1, 0, 0}, west{-1, 0, 0}, north{0, 0, 1}, south{0, 0, -1};
    const Window windows[] = {
        {"Living Room", {inner, sill, 1.6f}, east},
        {"Kitchen", {inner, sill, 8.3f}, east},
        {"Bathroom", {16 - inner, sill, 10.8f}, west},
        {"Start Bedroom", {inner, up + sill, 10.2f}, east},
        {"Guest Bedroom", {1.5f, up + sill, inner}, north},
        {"Child Bedroom", {14.5f, up + sill, 12 - inner}, south},
        {"Storeroom", {16 - inner, up + sill, 1.5f}, west},
        {"Hall", {8.8f, up + sill, 12 - inner}, south},
    };
    for (const Window& w : windows) BoardedWindow(scene, w);
}

}  // namespace scenes
