/*
 * Generates the basic shapes as vertices and triangles in a MeshBuilder and hands out the finished
 * meshes. Small helpers lay down rings of vertices and stitch neighbouring rings together, and the
 * shapes are put together from those. The builder winds each triangle by its vertex normals, so
 * the helpers may pass corners in either order but must give normals that point out of the visible
 * side. The plain getters build on first use and return the same mesh from then on, while the Make
 * functions build a new one on each call.
 */
#include "content/meshes/Meshes.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "content/meshes/MeshBuilder.h"

namespace content {

using platform::Vector2;
using platform::Vector3;

namespace {
constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Adds one side of a unit cube: its centre lies half a unit along the normal, and the corners half
// a unit along u and v from there. The side has four vertices of its own, so its normal is not
// shared with a neighbour and the edges stay sharp. The directions of u and v decide how a texture
// lies on it.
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
        // With normalY 0 the normal is purely sideways, with 1 or -1 purely vertical, and in
        // between the sideways share shrinks to match.
        const Vector3 normal = Vector3{dir.x * (1 - std::abs(normalY)), normalY, dir.z * (1 - std::abs(normalY))};
        const auto index = b.Vertex({dir.x * radius, y, dir.z * radius}, normal.sqrMagnitude() > 0 ? normal : dir,
                                    {static_cast<float>(i) / static_cast<float>(slices), v});
        if (i == 0) first = index;
    }
    // The ring's vertices are consecutive, so this index and the slice count are all that Band
    // needs to find the rest.
    return first;
}

// Joins two rings, given by their first indices, with one quad per slice. Both must have been made
// with the same number of slices. The last quad ends on the doubled seam vertex, where the texture
// coordinate is 1, instead of wrapping back to 0 and squeezing the whole texture into one slice.
void Band(MeshBuilder& b, int slices, std::uint32_t lower, std::uint32_t upper) {
    for (int i = 0; i < slices; ++i)
        b.Quad(lower + i, lower + i + 1, upper + i + 1, upper + i);
}

// Closes a tube with a fan of triangles round a centre vertex. The rim gets its own vertices,
// because those of the wall have sideways normals and sharing them would shade the edge as if it
// were round.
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
        // At a pole r is 0 and the whole ring falls on one point. The quads there have one
        // triangle without area, which the builder drops.
        const float y = std::cos(polar), r = std::sin(polar);
        std::uint32_t first = 0;
        for (int i = 0; i <= slices; ++i) {
            const float a = kTau * static_cast<float>(i) / static_cast<float>(slices);
            const Vector3 n{std::sin(a) * r, y, std::cos(a) * r};
            const auto index = b.Vertex({n.x * radius, n.y * radius + lift, n.z * radius}, n,
                                        {static_cast<float>(i) / static_cast<float>(slices), vFrom + (vTo - vFrom) * t});
            if (i == 0) first = index;
        }
        // Angles grow downwards from the top, so the ring just made is the lower one.
        if (s > 0) Band(b, slices, first, previous);
        previous = first;
    }
}
// A surface of revolution about Y through the profile's (radius, height) points. It faces the side on the
// right of the profile's way: outwards for a profile running down, inwards for one running up.
void Lathe(MeshBuilder& b, int slices, const std::vector<Vector2>& profile) {
    std::uint32_t previous = 0;
    for (std::size_t k = 0; k < profile.size(); ++k) {
        // The slope at a point is taken between its two neighbours, which smooths the shading over
        // the bends; the end points use their single neighbour. The profile needs at least two
        // points.
        const Vector2 before = profile[k == 0 ? 0 : k - 1], after = profile[std::min(k + 1, profile.size() - 1)];
        const Vector2 along = after - before;  // up the profile
        // The slope turned a quarter: going straight down, (0, -1) becomes (1, 0), which points
        // away from the axis, and going up, (0, 1) becomes (-1, 0), which points towards it.
        const Vector2 across{-along.y, along.x};
        std::uint32_t first = 0;
        for (int i = 0; i <= slices; ++i) {
            const float a = kTau * static_cast<float>(i) / static_cast<float>(slices);
            const Vector3 dir{std::sin(a), 0, std::cos(a)};
            const Vector3 normal{dir.x * across.x, across.y, dir.z * across.x};
            const auto index = b.Vertex({dir.x * profile[k].x, profile[k].y, dir.z * profile[k].x}, normal,
                                        {static_cast<float>(i) / static_cast<float>(slices),
                                         static_cast<float>(k) / static_cast<float>(profile.size() - 1)});
            if (i == 0) first = index;
        }
        if (k > 0) Band(b, slices, previous, first);
        previous = first;
    }
}
}  // namespace

std::shared_ptr<const platform::Mesh> Meshes::Torus() {
    static const auto mesh = [] {
        constexpr int kAround = 20, kTube = 8;
        // The outer edge is at 0.4 + 0.1 = 0.5, which makes the ring 1 across.
        constexpr float kMiddle = 0.4f, kTubeRadius = 0.1f;
        MeshBuilder b;
        for (int i = 0; i <= kAround; ++i) {
            const float a = kTau * static_cast<float>(i) / kAround;
            const Vector3 out{std::sin(a), 0, std::cos(a)};
            for (int j = 0; j <= kTube; ++j) {
                const float t = kTau * static_cast<float>(j) / kTube;
                const Vector3 n = out * std::cos(t) + Vector3{0, std::sin(t), 0};
                b.Vertex(out * kMiddle + n * kTubeRadius, n,
                         {static_cast<float>(i) / kAround, static_cast<float>(j) / kTube});
            }
        }
        for (int i = 0; i < kAround; ++i)
            for (int j = 0; j < kTube; ++j) {
                // Vertices were added tube by tube, kTube + 1 = 9 for each step round the ring, so
                // step 2, point 3 is vertex 21.
                const auto at = [](int u, int v) { return static_cast<std::uint32_t>(u * (kTube + 1) + v); };
                b.Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            }
        return b.Build("Torus");
    }();
    return mesh;
}

std::shared_ptr<const platform::Mesh> Meshes::Bell() {
    static const auto mesh = [] {
        // Crown to lip: the shoulder, the waist, then the flare out to the mouth; and the same again inside.
        const std::vector<Vector2> outside{{0.001f, 0},     {0.2f, -0.02f}, {0.28f, -0.12f}, {0.3f, -0.35f},
                                           {0.34f, -0.65f}, {0.44f, -0.88f}, {0.5f, -0.98f}, {0.5f, -1}};
        std::vector<Vector2> inside;
        // Walks the outline backwards, from lip to crown, so that Lathe faces this wall inwards.
        // Each point moves 0.04 in and 0.04 up: (0.3, -0.35) becomes (0.26, -0.31). The limits
        // keep the radius above zero and the inner top at -0.04, below the crown.
        for (auto it = outside.rbegin(); it != outside.rend(); ++it)
            inside.push_back({std::max(it->x - 0.04f, 0.001f), std::min(it->y + 0.04f, -0.04f)});
        MeshBuilder b;
        Lathe(b, 24, outside);
        Lathe(b, 24, inside);
        return b.Build("Bell");
    }();
    return mesh;
}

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
    // Three slices and two stacks are the least that enclose any space; a single stack would join
    // pole to pole and leave no triangles.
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

// Two half spheres, moved 0.5 up and down, with a wall of height 1 between them. All three use the
// same slice count, so their edges meet, and their normals are sideways at the joints, so no
// crease shows. The texture's v is split the same way: a quarter for each cap and half for the
// wall.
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
