/*
 * Builds a box mesh face by face, each a grid sized from the placed box's world lengths, with
 * light sampled at every grid corner and stored as vertex colour. Positions stay local while light
 * is taken in world space, so the mesh suits only the transform it was built with.
 */
#include "content/meshes/BakedBox.h"

#include <algorithm>
#include <cmath>

#include "content/meshes/MeshBuilder.h"

namespace content {

using platform::Vector3;

namespace {
constexpr int kMostCells = 32;

float Length(const platform::Transform& placed, Vector3 edge) {
    return (placed.TransformPoint(edge * 0.5f) - placed.TransformPoint(edge * -0.5f)).magnitude();
}

// Rounds up, so cells are no larger than asked until the cap: 2.5 units at cell 1 give 3, but 40
// give 32 cells of 1.25.
int Cells(float length, float cell) { return std::clamp(static_cast<int>(std::ceil(length / cell)), 1, kMostCells); }
}  // namespace

std::shared_ptr<const platform::Mesh> BakedBox::Build(std::string name, const platform::Transform& placed, float cell,
                                                      const LightAt& lightAt) {
    MeshBuilder b;
    auto face = [&](Vector3 normal, Vector3 u, Vector3 v) {
        const float lu = Length(placed, u), lv = Length(placed, v);
        const int nu = Cells(lu, cell), nv = Cells(lv, cell);
        const Vector3 worldNormal = placed.TransformDirection(normal).normalized();
        std::uint32_t first = 0;
        for (int j = 0; j <= nv; ++j)
            for (int i = 0; i <= nu; ++i) {
                const float s = static_cast<float>(i) / nu, t = static_cast<float>(j) / nv;
                const Vector3 local = normal * 0.5f + u * (s - 0.5f) + v * (t - 0.5f);
                const platform::Color light = lightAt(placed.TransformPoint(local), worldNormal);
                const auto index = b.Vertex(local, normal, {s * lu, t * lv}, {light.r, light.g, light.b, 1});
                if (i == 0 && j == 0) first = index;
            }
        // Row by row, nu + 1 vertices to a row, counted from this face's first.
        const auto at = [&](int i, int j) { return first + static_cast<std::uint32_t>(j * (nu + 1) + i); };
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) b.Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    };
    // On every face u cross v points against the normal, which keeps the winding alike on all six.
    face({0, 0, -1}, {1, 0, 0}, {0, 1, 0});
    face({0, 0, 1}, {-1, 0, 0}, {0, 1, 0});
    face({1, 0, 0}, {0, 0, 1}, {0, 1, 0});
    face({-1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    face({0, 1, 0}, {1, 0, 0}, {0, 0, 1});
    face({0, -1, 0}, {1, 0, 0}, {0, 0, -1});
    return b.Build(std::move(name));
}

}  // namespace content
