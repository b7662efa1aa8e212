/*
 * Checks the built-in shapes by geometry instead of stored vertex lists: winding, extents, unit
 * normals and sharing. It also feeds mesh creation index lists that don't fit their vertices and
 * expects an empty mesh back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/meshes/Meshes.h"
#include "platform/render/Mesh.h"

using namespace platform;

TEST(Meshes, EveryFaceOfTheConvexShapesPointsOutwardAndTheSizesAreAsDocumented) {
    struct Case {
        const char* name;
        std::shared_ptr<const Mesh> mesh;
        Vector3 size;
    };
    const Case cases[] = {
        {"box", content::Meshes::Box(), {1, 1, 1}},
        {"sphere", content::Meshes::Sphere(), {1, 1, 1}},
        {"cylinder", content::Meshes::Cylinder(), {1, 2, 1}},
        {"capsule", content::Meshes::Capsule(), {1, 2, 1}},
    };
    for (const Case& c : cases) {
        const auto& v = c.mesh->vertices();
        const auto& idx = c.mesh->indices();
        ASSERT_FALSE(idx.empty()) << c.name;
        for (std::size_t i = 0; i < idx.size(); i += 3) {
            const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, d = v[idx[i + 2]].position;
            // The winding order sets the direction of this cross product. The shapes surround the
            // origin, so an outward face agrees with its centroid: on the box's top, at y = 0.5,
            // an upward normal gives a positive dot product and a flipped triangle a negative one.
            const Vector3 face = Vector3::Cross(b - a, d - a);
            const Vector3 centroid = (a + b + d) / 3;
            // Strictly greater, so a triangle with no area fails too.
            ASSERT_GT(Vector3::Dot(face, centroid), 0) << c.name << " triangle " << i / 3 << " faces inward";
        }
        const Vector3 size = c.mesh->bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << c.name;
        EXPECT_NEAR(size.z, c.size.z, 1e-3f) << c.name;
        for (const auto& vertex : v) ASSERT_NEAR(vertex.normal.magnitude(), 1, 1e-3f) << c.name;
    }
    // A flat sheet has no inside to measure from, so its triangles must face up instead.
    const auto& plane = content::Meshes::Plane();
    const auto& pv = plane->vertices();
    const auto& pi = plane->indices();
    for (std::size_t i = 0; i < pi.size(); i += 3)
        EXPECT_GT(Vector3::Cross(pv[pi[i + 1]].position - pv[pi[i]].position, pv[pi[i + 2]].position - pv[pi[i]].position).y, 0);
    // Compares the pointers, not the contents.
    EXPECT_EQ(content::Meshes::Box(), content::Meshes::Box()) << "shapes are shared so renderers batch";
}

TEST(Meshes, IndicesOutsideTheVerticesAreRefused) {
    const auto bad = Mesh::Create("Bad", {{{0, 0, 0}, {0, 1, 0}, {0, 0}}}, {0, 0, 5});
    EXPECT_TRUE(bad->indices().empty());
    EXPECT_TRUE(bad->vertices().empty());
    // Both indices are valid here, so the count of two alone has it refused.
    const auto partial = Mesh::Create("Partial", {{{0, 0, 0}, {0, 1, 0}, {0, 0}}}, {0, 0});
    EXPECT_TRUE(partial->indices().empty()) << "not a whole number of triangles";
}
