/*
 * Casts rays and overlap boxes into small scenes and checks which collider answers, at what
 * distance and under which layer mask or trigger setting. The ray tests mostly share Gallery, a
 * row of thin walls along +Z, and the main one walks a table of rays through it. The overlap tests
 * build their own boxes, placed so that the query just reaches or just misses them. Several tests
 * change the scene and query it without running a frame in between, so the queries must see
 * transforms and colliders as they stand.
 */
#include "PhysicsFixture.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

// Two walls across the +Z ray, a trigger in front of them, a wall on the
// ignore-ray layer, a child collider under a body, and a sphere at the origin.
void Gallery(Scene& s) {
    // Returns the object so that a caller can go on to change its collider, as the trigger wall
    // does.
    auto box = [&](const char* name, Vector3 pos, Vector3 size, int layer) {
        auto& o = s.CreateObject(name);
        o.transform().SetPosition(pos);
        o.SetLayer(layer);
        o.AddComponent<BoxCollider>().SetSize(size);
        return &o;
    };
    // The walls are 0.2 thick, so a ray along +Z meets each one 0.1 before its centre: Near at z =
    // 4.9, Far at 8.9, OnLayer8 at 2.9, IgnoreRay at 1.9 and Trigger at 0.9.
    box("Near", {0, 0, 5}, {4, 4, 0.2f}, 0);
    box("Far", {0, 0, 9}, {4, 4, 0.2f}, 0);
    box("OnLayer8", {0, 0, 3}, {4, 4, 0.2f}, 8);
    box("IgnoreRay", {0, 0, 2}, {4, 4, 0.2f}, Physics::IgnoreRaycastLayer);
    box("Trigger", {0, 0, 1}, {4, 4, 0.2f}, 0)->GetComponent<BoxCollider>()->SetTrigger(true);
    auto& sphere = s.CreateObject("Sphere");
    sphere.AddComponent<SphereCollider>().SetRadius(0.5f);
    auto& body = s.CreateObject("Body");
    body.transform().SetPosition({10, 0, 0});
    // Kinematic, so that gravity leaves the body and its child where they were placed.
    body.AddComponent<Rigidbody>().SetKinematic(true);
    auto& child = s.CreateObject("Child", &body.transform());
    child.transform().SetLocalPosition({0, 0, 5});
    child.AddComponent<BoxCollider>();
}

struct RayCase {
    const char* what;
    Vector3 origin;
    Vector3 direction;
    int mask;
    QueryTriggers triggers;
    const char* expected;  // nullptr: no hit
    // Distance to the expected hit. In a row that expects no hit, a positive value is the length
    // of the ray instead, and 0 leaves the ray unlimited.
    float distance;
};

}  // namespace

class RayCases : public PhysicsFixture {};

TEST_F(RayCases, EachRayReportsTheFirstColliderItsFilterAllows) {
    Load(Gallery);
    // Each distance is the front face minus the origin. From z = 0.6 the trigger is 0.9 - 0.6 =
    // 0.3 away; with triggers ignored and layer 2 masked out, the next face is OnLayer8 at 2.9 -
    // 0.6 = 2.3. A mask of 1 has only the bit of layer 0 set, so from 2.5 the ray passes OnLayer8
    // and meets Near at 4.9 - 2.5 = 2.4.
    const RayCase cases[] = {
        {"trigger volumes are hit by default", {0, 0, 0.6f}, {0, 0, 1}, Physics::DefaultRaycastLayers,
         QueryTriggers::Collide, "Trigger", 0.3f},
        {"triggers skipped when asked", {0, 0, 0.6f}, {0, 0, 1}, Physics::DefaultRaycastLayers, QueryTriggers::Ignore,
         "OnLayer8", 2.3f},
        {"default mask skips layer 2 but hits layer 8", {0, 0, 1.5f}, {0, 0, 1}, Physics::DefaultRaycastLayers,
         QueryTriggers::Collide, "OnLayer8", 1.4f},
        {"all layers hit layer 2", {0, 0, 1.5f}, {0, 0, 1}, Physics::AllLayers, QueryTriggers::Collide, "IgnoreRay",
         0.4f},
        {"mask of layer 0 only passes layer 8", {0, 0, 2.5f}, {0, 0, 1}, 1, QueryTriggers::Collide, "Near", 2.4f},
        {"first of two walls", {0, 0, 4}, {0, 0, 1}, Physics::AllLayers, QueryTriggers::Collide, "Near", 0.9f},
        {"start inside a collider skips it", {0, 0, 0}, {0, 0, -1}, Physics::AllLayers, QueryTriggers::Collide,
         nullptr, 0},
        {"start inside a wall goes on to the next", {0, 0, 5}, {0, 0, 1}, Physics::AllLayers, QueryTriggers::Collide,
         "Far", 3.9f},
        {"max distance cuts the ray short", {0, 0, 4}, {0, 0, 1}, Physics::AllLayers, QueryTriggers::Collide, nullptr,
         0.5f},
        {"a child collider reports the child", {10, 0, 0}, {0, 0, 1}, Physics::AllLayers, QueryTriggers::Collide,
         "Child", 4.5f},
        {"a zero direction hits nothing", {0, 0, 4}, {0, 0, 0}, Physics::AllLayers, QueryTriggers::Collide, nullptr,
         0},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        // Only the row with a length of 0.5 is limited here: from z = 4 it ends at 4.5, short of
        // Near's face at 4.9.
        float maxDistance = c.expected == nullptr && c.distance > 0 ? c.distance : Physics::Infinity;
        bool any = Physics::Raycast(c.origin, c.direction, hit, maxDistance, c.mask, c.triggers);
        // The overload without a hit record has to give the same answer as the one that fills it.
        EXPECT_EQ(any, Physics::Raycast(c.origin, c.direction, maxDistance, c.mask, c.triggers));
        if (!c.expected) {
            EXPECT_FALSE(any);
            continue;
        }
        ASSERT_TRUE(any);
        EXPECT_EQ(hit.gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The rows that hit something all shoot along +Z at a front face, so one expected normal
        // serves them.
        EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.origin.z + c.distance, 1e-3f);
    }
}

TEST_F(RayCases, ChildHitNamesItsBodyAsRigidbody) {
    Load(Gallery);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 0, 0}, {0, 0, 1}, hit));
    // The collider sits on Child, which has no body of its own; the hit must name the one on its
    // parent.
    EXPECT_EQ(hit.rigidbody, Find("Body").GetComponent<Rigidbody>());
}

TEST_F(RayCases, RayFollowsAColliderMovedThisFrame) {
    Load(Gallery);
    // No frame runs before the ray, so the moved wall must be found at its new place: its face is
    // at 5.9, and 5.9 - 4 = 1.9.
    Find("Near").transform().SetPosition({0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 4}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 1.9f, 1e-3f);
    Find("Near").SetActive(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 4}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "Far");
}

TEST_F(RayCases, ColliderAddedAtRunTimeIsHitAtOnce) {
    Load([](Scene&) {});
    auto& o = engine.scene().CreateObject("Late");
    o.transform().SetPosition({0, 0, 3});
    o.AddComponent<BoxCollider>().SetSize({2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // The cube is 2 deep around z = 3, so its near face is at z = 2.
    EXPECT_NEAR(hit.distance, 2, 1e-3f);
}

class BoxOverlap : public PhysicsFixture {};

TEST_F(BoxOverlap, ReportsTouchedCollidersWithinTheMask) {
    Load([](Scene& s) {
        Box(s, "Low", {0, 0, 0}, {1, 1, 1}, 0);
        Box(s, "High", {0, 3, 0}, {1, 1, 1}, 9);
        Box(s, "Away", {5, 0, 0}, {1, 1, 1}, 0);
    });
    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* c : cs) out.push_back(c->gameObject().name());
        // Sorted by name so that the comparison does not depend on the order in which the query
        // returns its hits.
        std::sort(out.begin(), out.end());
        return out;
    };
    // The query spans y from 0.1 to 2.9, which overlaps the top of Low at 0.5 and the underside of
    // High at 2.5.
    EXPECT_EQ(names(Physics::OverlapBox({0, 1.5f, 0}, {0.5f, 1.4f, 0.5f})), (std::vector<std::string>{"High", "Low"}));
    EXPECT_EQ(names(Physics::OverlapBox({0, 1.5f, 0}, {0.5f, 1.4f, 0.5f}, Quaternion::identity(), 1 << 9)),
              (std::vector<std::string>{"High"}));
    EXPECT_FALSE(Physics::CheckBox({2.5f, 0, 0}, {0.5f, 0.5f, 0.5f}));
    // Turned 45 degrees, the same box reaches the corner of Away.
    EXPECT_FALSE(Physics::CheckBox({3.9f, 0, 0}, {0.45f, 0.45f, 0.45f}));
    // Unturned, the box ends at 3.9 + 0.45 = 4.35, short of Away's face at 4.5. Turned, its corner
    // reaches 3.9 + 0.45 x 1.414, about 4.54.
    EXPECT_TRUE(Physics::CheckBox({3.9f, 0, 0}, {0.45f, 0.45f, 0.45f}, Quaternion::Euler(0, 45, 0)));
}

TEST_F(BoxOverlap, FindsTheChildOfABodyAndSkipsTriggersWhenAsked) {
    Load([](Scene& s) {
        auto& body = s.CreateObject("Body");
        body.AddComponent<Rigidbody>().SetKinematic(true);
        auto& child = s.CreateObject("Child", &body.transform());
        child.transform().SetLocalPosition({3, 0, 0});
        child.AddComponent<BoxCollider>();
        Box(s, "Volume", {-3, 0, 0}, {1, 1, 1}).SetTrigger(true);
    });
    auto hits = Physics::OverlapBox({3, 0, 0}, {0.2f, 0.2f, 0.2f});
    // Body has no collider, so the single result must be the child, found at its place in the
    // world.
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->gameObject().name(), "Child");
    EXPECT_TRUE(Physics::CheckBox({-3, 0, 0}, {0.2f, 0.2f, 0.2f}));
    EXPECT_FALSE(Physics::CheckBox({-3, 0, 0}, {0.2f, 0.2f, 0.2f}, Quaternion::identity(), Physics::AllLayers,
                                   QueryTriggers::Ignore));
}
