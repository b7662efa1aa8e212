/*
 * Composes objects from the shared unit shapes, sizing each one through its transform instead of
 * making a new mesh. Every piece of furniture is an unscaled parent placed in its own parent's
 * space, and its parts hang below it through Part. Part heights are chosen to meet, so moving one
 * usually means moving its neighbours.
 */
#include "content/meshes/Models.h"

#include "content/meshes/Meshes.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace content {

using platform::GameObject;
using platform::Material;
using platform::Vector3;

// The scale is the final size only for shapes 1 unit long on that axis. Cylinders and capsules are
// 2 tall, so their y scale is half the height wanted.
GameObject& Models::Part(GameObject& parent, std::string name, std::shared_ptr<const platform::Mesh> mesh,
                         Vector3 position, Vector3 scale, const Material& material) {
    GameObject& part = GameObject::Create(std::move(name), &parent.transform());
    part.transform().SetLocalPosition(position);
    part.transform().SetLocalScale(scale);
    part.AddComponent<platform::MeshRenderer>(std::move(mesh), material);
    return part;
}

// Left without scale, so that parts hung on it keep their own proportions when it turns.
platform::GameObject& Models::Pivot(platform::GameObject& parent, const char* name, platform::Vector3 position) {
    platform::GameObject& pivot = platform::GameObject::Create(name, &parent.transform());
    pivot.transform().SetLocalPosition(position);
    return pivot;
}

GameObject& Models::Table(platform::Transform* parent, Vector3 position, const Material& wood) {
    GameObject& table = GameObject::Create("Table", parent);
    table.transform().SetLocalPosition(position);
    Part(table, "Top", Meshes::Box(), {0, 0.76f, 0}, {1.4f, 0.06f, 0.8f}, wood);
    for (float x : {-0.62f, 0.62f})
        for (float z : {-0.32f, 0.32f}) Part(table, "Leg", Meshes::Box(), {x, 0.365f, z}, {0.07f, 0.73f, 0.07f}, wood);
    return table;
}

GameObject& Models::Chair(platform::Transform* parent, Vector3 position, const Material& wood) {
    GameObject& chair = GameObject::Create("Chair", parent);
    chair.transform().SetLocalPosition(position);
    Part(chair, "Seat", Meshes::Box(), {0, 0.45f, 0}, {0.45f, 0.05f, 0.45f}, wood);
    // Stands at the rear edge, so a sitter faces +Z, and starts at 0.475, the top of the seat.
    Part(chair, "Back", Meshes::Box(), {0, 0.75f, -0.2f}, {0.45f, 0.55f, 0.04f}, wood);
    for (float x : {-0.19f, 0.19f})
        for (float z : {-0.19f, 0.19f}) Part(chair, "Leg", Meshes::Box(), {x, 0.215f, z}, {0.04f, 0.43f, 0.04f}, wood);
    return chair;
}

GameObject& Models::Bed(platform::Transform* parent, Vector3 position, const Material& frame, const Material& sheets) {
    GameObject& bed = GameObject::Create("Bed", parent);
    bed.transform().SetLocalPosition(position);
    Part(bed, "Frame", Meshes::Box(), {0, 0.3f, 0}, {1.0f, 0.2f, 2.0f}, frame);
    // Spans 0.40 to 0.56, so it lies right on the frame, whose top is 0.3 + 0.1.
    Part(bed, "Mattress", Meshes::Box(), {0, 0.48f, 0.02f}, {0.94f, 0.16f, 1.9f}, sheets);
    Part(bed, "Pillow", Meshes::Capsule(), {0, 0.6f, -0.75f}, {0.35f, 0.35f, 0.12f}, sheets);
    Part(bed, "Headboard", Meshes::Box(), {0, 0.6f, -1.0f}, {1.0f, 1.2f, 0.06f}, frame);
    for (float x : {-0.45f, 0.45f})
        for (float z : {-0.95f, 0.95f}) Part(bed, "Leg", Meshes::Cylinder(), {x, 0.1f, z}, {0.06f, 0.1f, 0.06f}, frame);
    return bed;
}

GameObject& Models::Lamp(platform::Transform* parent, Vector3 position, float range) {
    GameObject& lamp = GameObject::Create("Lamp", parent);
    lamp.transform().SetLocalPosition(position);
    Material brass{.color = {0.45f, 0.35f, 0.18f, 1}, .roughness = 0.35f};
    // The shade has its own glow, so it looks lit from outside as well.
    Material shade{.color = {0.9f, 0.75f, 0.5f, 1}, .roughness = 1, .emission = {0.55f, 0.38f, 0.16f, 1}};
    Part(lamp, "Stand", Meshes::Cylinder(), {0, 0.35f, 0}, {0.03f, 0.35f, 0.03f}, brass);
    Part(lamp, "Foot", Meshes::Cylinder(), {0, 0.01f, 0}, {0.18f, 0.01f, 0.18f}, brass);
    Part(lamp, "Shade", Meshes::Cylinder(), {0, 0.78f, 0}, {0.28f, 0.12f, 0.28f}, shade);
    GameObject& bulb = GameObject::Create("Bulb", &lamp.transform());
    // Inside the shade, which spans 0.66 to 0.90.
    bulb.transform().SetLocalPosition({0, 0.8f, 0});
    auto& light = bulb.AddComponent<platform::Light>();
    light.color = {1.0f, 0.72f, 0.42f, 1};
    light.intensity = 2.2f;
    light.range = range;
    return lamp;
}

}  // namespace content
