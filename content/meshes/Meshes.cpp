#include "content/meshes/Meshes.h"

#include <cmath>
#include <numbers>

#include "content/meshes/MeshBuilder.h"

namespace content {

using platform::Vector2;
using platform::Vector3;

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;

void Face(MeshBuilder& b, Vector3 normal, Vector3 u, Vector3 v) {
    const Vector3 c = normal * 0.5f;
    const auto p0 = b.Vertex(c - u * 0.5f - v * 0.5f, normal, {0, 0});
    const auto p1 = b.Vertex(c + u * 0.5f - v * 0.5f, normal, {1, 0});
    const auto p2 = b.Vertex(c + u * 0.5f + v * 0.5f, normal, {1, 1});
    const auto p3 = b.Vertex(c - u * 0.5f + v * 0.5f, normal, {0, 1});
    b.Quad(p0, p1, p2, p3);
}

// A ring of `slices` + 1 vertices (the seam doubled for texture coordinates) at height y.
std::uint32_t Ring(MeshBuilder& b, int slices, float y, float radius, float normalY, float v) {
    std::uint32_t first = 0;
    for (int i = 0; i <= slices; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(slices);
        const Vector3 dir{std::sin(a), 0, std::cos(a)};
        const Vector3 normal = Vector3{dir.x * (1 - std::abs(normalY)), normalY, dir.z * (1 - std::abs(normalY))};
        const auto index = b.Vertex({dir.x * radius, y, dir.z * radius}, normal.sqrMagnitude() > 0 ? normal : dir,
                                    {static_cast<float>(i) / static_cast<float>(slices), v});
        if (i == 0) first = index;
    }
    return first;
}

void Band(MeshBuilder& b, int slices, std::uint32_t lower, std::uint32_t upper) {
    for (int i = 0; i < slices; ++i)
        b.Quad(lower + i, lower + i + 1, upper + i + 1, upper + i);
}

void Cap(MeshBuilder& b, int slices, float y, float radius, float facing) {
    const auto centre = b.Vertex({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
    std::uint32_t first = 0;
    for (int i = 0; i <= slices; ++i) {
        const float a = kTau * static_cast<float>(i) / static_cast<float>(slices);
        const auto index = b.Vertex({std::sin(a) * radius, y, std::cos(a) * radius}, {0, facing, 0},
                                    {0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f});
        if (i == 0) first = index;
    }
    for (int i = 0; i < slices; ++i) b.Triangle(centre, first + i, first + i + 1);
}

// Latitude rings of a sphere of `radius` from angle `from` to `to` (radians from the top), shifted by `lift`.
void SphereBands(MeshBuilder& b, int slices, int stacks, float radius, float from, float to, float lift,
                 float vFrom, float vTo) {
    std::uint32_t previous = 0;
    for (int s = 0; s <= stacks; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(stacks);
        const float polar = from + (to - from) * t;
        const float y = std::cos(polar), r = std::sin(polar);
        std::uint32_t first = 0;
        for (int i = 0; i <= slices; ++i) {
            const float a = kTau * static_cast<float>(i) / static_cast<float>(slices);
            const Vector3 n{std::sin(a) * r, y, std::cos(a) * r};
            const auto index = b.Vertex({n.x * radius, n.y * radius + lift, n.z * radius}, n,
                                        {static_cast<float>(i) / static_cast<float>(slices), vFrom + (vTo - vFrom) * t});
            if (i == 0) first = index;
        }
        if (s > 0) Band(b, slices, first, previous);
        previous = first;
    }
}
}  // namespace

std::shared_ptr<const platform::Mesh> Meshes::Box() {
    static const auto mesh = [] {
        MeshBuilder b;
        Face(b, {0, 0, -1}, {1, 0, 0}, {0, 1, 0});
        Face(b, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
        Face(b, {1, 0, 0}, {0, 0, 1}, {0, 1, 0});
        Face(b, {-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
        Face(b, {0, 1, 0}, {1, 0, 0}, {0, 0, 1});
        Face(b, {0, -1, 0}, {1, 0, 0}, {0, 0, -1});
        return b.Build("Box");
    }();
    return mesh;
}

std::shared_ptr<const platform::Mesh> Meshes::Plane() {
    static const auto mesh = [] {
        MeshBuilder b;
        const Vector3 up{0, 1, 0};
        const auto p0 = b.Vertex({-0.5f, 0, -0.5f}, up, {0, 0});
        const auto p1 = b.Vertex({0.5f, 0, -0.5f}, up, {1, 0});
        const auto p2 = b.Vertex({0.5f, 0, 0.5f}, up, {1, 1});
        const auto p3 = b.Vertex({-0.5f, 0, 0.5f}, up, {0, 1});
        b.Quad(p0, p1, p2, p3);
        return b.Build("Plane");
    }();
    return mesh;
}

std::shared_ptr<const platform::Mesh> Meshes::Sphere() {
    static const auto mesh = MakeSphere(24, 16);
    return mesh;
}

std::shared_ptr<const platform::Mesh> Meshes::Cylinder() {
    static const auto mesh = MakeCylinder(24);
    return mesh;
}

std::shared_ptr<const platform::Mesh> Meshes::Capsule() {
    static const auto mesh = MakeCapsule(24, 8);
    return mesh;
}

std::shared_ptr<const platform::Mesh> Meshes::MakeSphere(int slices, int stacks) {
    MeshBuilder b;
    SphereBands(b, std::max(slices, 3), std::max(stacks, 2), 0.5f, 0, std::numbers::pi_v<float>, 0, 1, 0);
    return b.Build("Sphere");
}

std::shared_ptr<const platform::Mesh> Meshes::MakeCylinder(int slices) {
    slices = std::max(slices, 3);
    MeshBuilder b;
    const auto lower = Ring(b, slices, -1, 0.5f, 0, 0);
    const auto upper = Ring(b, slices, 1, 0.5f, 0, 1);
    Band(b, slices, lower, upper);
    Cap(b, slices, 1, 0.5f, 1);
    Cap(b, slices, -1, 0.5f, -1);
    return b.Build("Cylinder");
}

std::shared_ptr<const platform::Mesh> Meshes::MakeCapsule(int slices, int stacksPerCap) {
    slices = std::max(slices, 3);
    stacksPerCap = std::max(stacksPerCap, 2);
    const float half = std::numbers::pi_v<float> / 2;
    MeshBuilder b;
    SphereBands(b, slices, stacksPerCap, 0.5f, 0, half, 0.5f, 1, 0.75f);
    const auto upper = Ring(b, slices, 0.5f, 0.5f, 0, 0.75f);
    const auto lower = Ring(b, slices, -0.5f, 0.5f, 0, 0.25f);
    Band(b, slices, lower, upper);
    SphereBands(b, slices, stacksPerCap, 0.5f, half, 2 * half, -0.5f, 0.25f, 0);
    return b.Build("Capsule");
}

}  // namespace content
