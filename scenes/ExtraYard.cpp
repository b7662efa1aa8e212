/*
 * Builds the fixed surroundings of the extra area: ground, walls, cover, lights, fog and wind.
 * Almost all solid things go through Block, which turns two corners into a scaled box with a
 * collider and a renderer, while Lantern pairs a light with a glowing glass. Positions come
 * largely from ExtraLayout, which the item and madman code also use, so the parts line up. Build
 * also writes the global render settings, not just objects of its scene.
 */
#include "scenes/ExtraYard.h"

#include "content/meshes/Meshes.h"
#include "content/sounds/Sounds.h"
#include "content/textures/Textures.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "scenes/ExtraLayout.h"
#include "scenes/Layers.h"

namespace scenes {

using platform::GameObject;
using platform::Material;
using platform::Vector3;
using L = ExtraLayout;

// Takes two opposite corners in world space, `min` below `max` on every axis. The ground's {-9,
// -1, 0} and {9, 0, 30} give a centre of {0, -0.5, 15} and a scale of {18, 1, 30}. The position is
// set in world space but the scale is local, so the parent must be unscaled. `navigation` decides
// whether the collider counts as navigation geometry.
GameObject& ExtraYard::Block(platform::Transform* parent, std::string name, Vector3 min, Vector3 max,
                             const Material& look, int layer, bool navigation) {
    GameObject& o = GameObject::Create(std::move(name), parent);
    o.SetLayer(layer);
    o.transform().SetPosition((min + max) * 0.5f);
    o.transform().SetLocalScale(max - min);
    o.AddComponent<platform::BoxCollider>().navigationGeometry = navigation;
    o.AddComponent<platform::MeshRenderer>(content::Meshes::Box(), look);
    return o;
}

namespace {

void Lantern(platform::Transform* parent, const char* name, Vector3 at, float intensity, float range) {
    GameObject& o = GameObject::Create(name, parent);
    o.transform().SetPosition(at);
    auto& light = o.AddComponent<platform::Light>();
    light.color = {1.0f, 0.62f, 0.3f, 1};
    light.intensity = intensity;
    light.range = range;
    // The emission makes the glass look lit by itself; the Light on the parent object is what
    // brightens the surroundings.
    const Material glass{.color = {1, 0.7f, 0.35f, 1}, .emission = {0.9f, 0.55f, 0.25f, 1}};
    GameObject& glow = GameObject::Create(std::string(name) + " Glass", &o.transform());
    glow.transform().SetLocalScale({0.18f, 0.26f, 0.18f});
    glow.AddComponent<platform::MeshRenderer>(content::Meshes::Cylinder(), glass);
}

}  // namespace

void ExtraYard::Build(platform::Scene& scene) {
    GameObject& root = scene.CreateObject("Yard");
    platform::Transform* r = &root.transform();
    const Material mud{.color = {0.2f, 0.18f, 0.14f, 1}, .texture = content::Textures::PlasterTexture(),
                       .textureScale = {8, 12}, .roughness = 1};
    const Material stone{.color = {0.32f, 0.33f, 0.35f, 1}, .texture = content::Textures::PlasterTexture(),
                         .textureScale = {6, 1.5f}, .roughness = 1};
    const Material houseWall{.color = {0.45f, 0.4f, 0.36f, 1}, .texture = content::Textures::WallpaperTexture(),
                             .textureScale = {4, 1.5f}, .roughness = 0.9f};
    const Material wood{.color = {0.36f, 0.25f, 0.16f, 1}, .texture = content::Textures::WoodPlanksTexture(),
                        .roughness = 0.8f};
    // `t` is the wall thickness. Walls grow outward from the yard's edges, so the open space
    // inside stays the full 18 by 30.
    const float w = L::kYardHalfWidth, len = L::kYardLength, h = L::kWallHeight, t = 0.4f;

    GameObject& ground = Block(r, "Ground", {-w, -1, 0}, {w, 0, len}, mud, Layers::House, true);
    ground.SetTag("Golv");
    // Not walkable for the madman: the lane is where the player leaves him behind.
    Block(r, "Lane Ground", {-L::kLaneHalfWidth, -1, len}, {L::kLaneHalfWidth, 0, L::kLaneEnd}, mud, Layers::House,
          false)
        .SetTag("Golv");

    // Two units taller than the other walls, 5.5 against 3.5, and widened by `t` on both sides to
    // close the corners.
    Block(r, "House Back Wall", {-w - t, 0, -t}, {w + t, h + 2, 0}, houseWall, Layers::House, true);
    Block(r, "West Wall", {-w - t, 0, 0}, {-w, h, len}, stone, Layers::House, true);
    Block(r, "East Wall", {w, 0, 0}, {w + t, h, len}, stone, Layers::House, true);
    // The north wall leaves a gap for the exit door.
    Block(r, "North Wall West", {-w - t, 0, len}, {-0.6f, h, len + t}, stone, Layers::House, true);
    // Together with the western half this leaves an opening 1.2 wide, from x = -0.6 to 0.6.
    // ExtraLayout's exit door hinge stands at the western edge, so the gap and the hinge must move
    // together.
    Block(r, "North Wall East", {0.6f, 0, len}, {w + t, h, len + t}, stone, Layers::House, true);
    // Fills the opening above 2.2, which leaves a doorway of that height under the 3.5 wall.
    Block(r, "Exit Lintel", {-0.6f, 2.2f, len}, {0.6f, h, len + t}, stone, Layers::House, false);
    // The lane walls begin at z = 30.4, where the north wall's thickness ends, while the lane's
    // ground begins at 30 so that there is floor in the doorway itself.
    Block(r, "Lane West Wall", {-L::kLaneHalfWidth - t, 0, len + t}, {-L::kLaneHalfWidth, h, L::kLaneEnd}, stone,
          Layers::House, true);
    Block(r, "Lane East Wall", {L::kLaneHalfWidth, 0, len + t}, {L::kLaneHalfWidth + t, h, L::kLaneEnd}, stone,
          Layers::House, true);
    Block(r, "Lane End Wall", {-L::kLaneHalfWidth - t, 0, L::kLaneEnd}, {L::kLaneHalfWidth + t, h, L::kLaneEnd + t},
          stone, Layers::House, true);

    // Things to hide behind and the crate the pliers lie on.
    Block(r, "Pliers Crate", L::kPliersCrate + Vector3{-0.5f, 0, -0.5f}, L::kPliersCrate + Vector3{0.5f, 0.8f, 0.5f},
          wood, Layers::Furniture, true);
    // Centred on the teddy's spot with its top at 0.45; whatever sits on it has to add that
    // height, since kTeddy is at ground level.
    Block(r, "Bench", L::kTeddy + Vector3{-0.8f, 0, -0.3f}, L::kTeddy + Vector3{0.8f, 0.45f, 0.3f}, wood,
          Layers::Furniture, true);
    Block(r, "Woodpile", {-4, 0, 15}, {-2, 1.2f, 16}, wood, Layers::Furniture, true);
    Block(r, "Old Well", {1.5f, 0, 21}, {3, 0.9f, 22.5f}, stone, Layers::Furniture, true);

    // Moonlight: a cold wash over the whole yard, thin enough that the lanterns still matter.
    GameObject& moon = scene.CreateObject("Moon", r);
    // An ambient light has no place or range of its own, so the object's position does not matter.
    auto& light = moon.AddComponent<platform::Light>();
    light.type = platform::Light::Type::Ambient;
    light.color = {0.55f, 0.62f, 0.85f, 1};
    light.intensity = 0.2f;
    Lantern(r, "Lantern Back Door", {1.2f, 2.4f, 0.3f}, 1.6f, 7);
    Lantern(r, "Lantern Exit Door", {1.0f, 2.4f, len - 0.3f}, 1.8f, 8);
    // The 17 repeats the z of kBoss as a plain number; if the boss moves, this lantern does not
    // follow.
    Lantern(r, "Lantern Boss", {w - 0.4f, 2.6f, 17}, 1.2f, 8);
    Lantern(r, "Lantern Lane", {0, 2.8f, L::kLaneEnd - 1}, 1.6f, 8);

    // These settings are static and outlive the yard's objects: they stay in force until other
    // code overwrites them.
    platform::RenderSettings::ambientLight = {0.05f, 0.06f, 0.08f, 1};
    platform::RenderSettings::fog = true;
    platform::RenderSettings::fogColor = {0.04f, 0.05f, 0.07f, 1};
    platform::RenderSettings::fogStartDistance = 6;
    // Shorter than the yard's 30, so from one end wall the opposite one is lost in the fog; the
    // lanterns mark the way instead.
    platform::RenderSettings::fogEndDistance = 28;

    GameObject& wind = scene.CreateObject("Yard Wind", r);
    auto& source = wind.AddComponent<platform::AudioSource>();
    source.clip = content::Sounds::Get("yard_wind");
    source.loop = true;
    source.volume = 0.5f;
    // Not spatial, so the wind is equally loud everywhere and its object needs no position.
    source.spatialBlend = 0;
}

}  // namespace scenes
