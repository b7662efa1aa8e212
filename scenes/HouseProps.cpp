#include "scenes/HouseProps.h"

#include <string>

#include "content/meshes/Meshes.h"
#include "content/meshes/Models.h"
#include "content/sounds/Sounds.h"
#include "noise/ClipTrigger.h"
#include "noise/DecorationScript.h"
#include "noise/NewDecorationScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "scenes/HouseLayout.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

using platform::Quaternion;
using platform::Vector3;

// A prop standing at the edge of its support, where a passing shoulder shoves it over once it is loose. Its
// first collider is the volume a passing player walks into, wider than the prop so that a shoulder brushing
// past counts; the second is the solid part that lands.
platform::GameObject& Ornament(platform::Scene& s, const std::string& name, Vector3 base, Quaternion turn,
                               Vector3 size, Vector3 reach, const platform::Material& look) {
    auto& o = s.CreateObject(name);
    o.SetLayer(Layers::Props);
    o.transform().SetPositionAndRotation(base + Vector3{0, size.y / 2 + 0.01f, 0}, turn);
    auto& volume = o.AddComponent<platform::BoxCollider>();
    volume.SetSize(reach);
    volume.SetTrigger(true);
    o.AddComponent<platform::BoxCollider>().SetSize(size);
    o.AddComponent<platform::Rigidbody>().SetMass(0.5f);
    content::Models::Part(o, "Look", content::Meshes::Cylinder(), {}, size, look);
    return o;
}

void AddTableVases(platform::Scene& s) {
    const platform::Material glaze{.color = {0.35f, 0.42f, 0.55f, 1}, .roughness = 0.35f};
    int n = 0;
    for (const auto& table : HouseLayout::Tables()) {
        // On the west edge; the plate of the same table stands on the east one.
        const Quaternion turn = Quaternion::Euler(0, table.yaw, 0);
        const Vector3 edge =
            table.position + Vector3{0, table.size.y, 0} + turn * Vector3{-table.size.x / 2 - 0.01f, 0, 0};
        auto& vase =
            Ornament(s, "Vase" + std::to_string(++n), edge, turn, {0.12f, 0.26f, 0.12f}, {0.7f, 0.9f, 0.7f}, glaze);
        vase.AddComponent<noise::DecorationScript>();
    }
}

void AddShelfFigures(platform::Scene& s) {
    const platform::Material wood{.color = {0.42f, 0.27f, 0.15f, 1}, .roughness = 0.7f};
    const auto* fall = content::Sounds::Get("ornament_fall");
    int n = 0;
    for (const auto& shelf : HouseLayout::Shelves()) {
        // On the front edge of the lowest board, at hip height.
        const Quaternion turn = Quaternion::Euler(0, shelf.yaw, 0);
        const Vector3 edge = shelf.position + Vector3{0, shelf.boardTops[0], 0} +
                             turn * Vector3{shelf.size.x / 2 - 0.2f, 0, shelf.size.z / 2 + 0.01f};
        auto& figure = Ornament(s, "ShelfFigure" + std::to_string(++n), edge, turn, {0.1f, 0.22f, 0.1f},
                                {0.5f, 0.8f, 1.2f}, wood);
        figure.AddComponent<noise::NewDecorationScript>().fallSound = fall;
    }
}

// Bits of the landing's ceiling come down as the first day starts and lie on the boards a while.
void AddPlasterBits(platform::Scene& s) {
    const platform::Material plaster{.color = {0.7f, 0.68f, 0.62f, 1}, .roughness = 0.9f};
    const auto* clink = content::Sounds::Get("clink");
    const Vector3 bits[] = {{7.0f, 2.9f, 9.2f}, {7.4f, 2.7f, 8.7f}, {6.8f, 2.5f, 8.4f}};
    int n = 0;
    for (Vector3 at : bits) {
        auto& o = s.CreateObject("PlasterBit" + std::to_string(++n));
        o.SetLayer(Layers::Props);
        o.transform().SetPosition(at + Vector3{0, HouseLayout::kUpperFloorY, 0});
        const Vector3 size{0.06f, 0.03f, 0.05f};
        o.AddComponent<platform::BoxCollider>().SetTrigger(true);
        o.GetComponent<platform::BoxCollider>()->SetSize(size + Vector3{0.03f, 0.03f, 0.03f});
        o.AddComponent<platform::BoxCollider>().SetSize(size);
        o.AddComponent<platform::Rigidbody>().SetMass(0.05f);
        content::Models::Part(o, "Look", content::Meshes::Box(), {}, size, plaster);
        auto& source = o.AddComponent<platform::AudioSource>();
        source.spatialBlend = 1;
        source.maxDistance = 15;
        o.AddComponent<noise::ClipTrigger>().collisionSound = clink;
    }
}

}  // namespace

void AddHouseProps(platform::Scene& scene) {
    AddTableVases(scene);
    AddShelfFigures(scene);
    AddPlasterBits(scene);
}

}  // namespace scenes
