/*
 * Checks that a box collider hands out closed, outward-facing triangles in world space, and that a
 * mesh collider refuses an index list that points past its vertices.
 */
#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"

using namespace platform;

class Geometry : public PhysicsFixture {};

TEST_F(Geometry, BoxGivesTwelveOutwardTrianglesAndItsWorldBounds) {
    Load([](Scene& s) {
        auto& box = Box(s, "Table", {2, 1, 0}, {2, 1, 4});
        box.gameObject().transform().SetEulerAngles({0, 90, 0});
        box.navigationGeometry = true;
    });
    auto& box = *Find("Table").GetComponent<BoxCollider>();
    std::vector<Vector3> v;
    std::vector<int> idx;
    box.AppendWorldTriangles(v, idx);
    ASSERT_EQ(idx.size(), 36u);
    Vector3 centre{2, 1, 0};
    // A box is convex, so its centre lies behind every face: a triangle wound outwards has a
    // normal that agrees with the direction from the centre to its own centroid.
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        Vector3 a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
        Vector3 n = Vector3::Cross(b - a, c - a);
        EXPECT_GT(Vector3::Dot(n, (a + b + c) / 3 - centre), 0) << "triangle " << i / 3 << " faces inwards";
    }
    // Turned a quarter, the 2 x 4 footprint lies 4 along X and 2 along Z.
    Bounds b = box.bounds();
    EXPECT_NEAR(b.extents.x, 2, 1e-4f);
    EXPECT_NEAR(b.extents.z, 1, 1e-4f);
    EXPECT_NEAR(b.center.x, 2, 1e-4f);
}

TEST_F(Geometry, MeshWithABadIndexIsRefusedWithAnError) {
    Load([](Scene& s) { s.CreateObject("Ground").AddComponent<MeshCollider>(); });
    auto& mesh = *Find("Ground").GetComponent<MeshCollider>();
    // Index 7 points past vertices 0 to 2, so the whole list is dropped and the ray finds nothing.
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 7});
    EXPECT_TRUE(engine.log().Contains("index out of range"));
    EXPECT_TRUE(mesh.indices().empty());
    EXPECT_FALSE(Physics::Raycast({0.2f, 1, 0.2f}, Vector3::down(), 5));
    // The order 0, 2, 1 gives (0,0,1) x (1,0,0) = (0,1,0), a face turned up towards the falling
    // ray.
    mesh.SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 2, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.2f, 1, 0.2f}, Vector3::down(), hit, 5));
    EXPECT_NEAR(hit.distance, 1, 1e-4f);
}
