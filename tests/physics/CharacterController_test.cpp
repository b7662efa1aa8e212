/*
 * Checks a capsule controller against floors, walls, steps, ramps, meshes and low ceilings. Most
 * tests build a scene, call Walk once per simulated frame and compare the end position with the
 * geometry: a face's position less the 0.4 radius, or a floor's height plus half the capsule's.
 * The controller moves inside Move itself, so these loops need no physics steps. ContactLog keeps
 * the hits that some tests read back.
 */
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/Mathf.h"
#include "platform/physics/MeshCollider.h"

using namespace platform;

namespace {

// A standard player capsule standing on the floor at the origin.
CharacterController& Player(Scene& s, Vector3 at = {0, 1.1f, 0}) {
    auto& o = s.CreateObject("Player");
    // The default centre is 1.1 and the capsule is 2 high, so it starts 0.1 above the floor and
    // settles in the first walks.
    o.transform().SetPosition(at);
    auto& cc = o.AddComponent<CharacterController>();
    cc.radius = 0.4f;
    cc.height = 2;
    o.AddComponent<ContactLog>();
    return cc;
}

// One frame of the game's own walking: sideways, then the constant downward push.
void Walk(CharacterController& cc, Vector3 velocity, float dt, float down = 15) {
    // Two separate moves, the downward one last, so isGrounded and collisionFlags read afterwards
    // describe the ground and not a wall. With the default push each frame goes down by up to 15 /
    // 60 = 0.25.
    cc.Move(velocity * dt);
    cc.Move(Vector3::down() * down * dt);
}

// A ramp of the given angle rising along +Z from z = 2.
void Ramp(Scene& s, float degrees) {
    auto& o = s.CreateObject("Ramp");
    float length = 8;
    float rad = degrees * Mathf::Deg2Rad;
    // Places the box's centre so that the lower edge of its top face lies at y = 0, level with the
    // floor, leaving no lip to climb. For 30 degrees the centre is at y = 2 - 0.043 = 1.957 and z
    // = 2 + 3.464 = 5.464.
    o.transform().SetPosition({0, std::sin(rad) * length / 2 - 0.05f * std::cos(rad), 2 + std::cos(rad) * length / 2});
    o.transform().SetEulerAngles({-degrees, 0, 0});
    o.AddComponent<BoxCollider>().SetSize({6, 0.1f, length});
}

}  // namespace

class Controller : public PhysicsFixture {};

TEST_F(Controller, WalksOnFlatFloorAndIsGrounded) {
    CharacterController* cc = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        cc = &Player(s);
    });
    // Sixty frames of 1/60 s make one second, so the distance equals the speed, 5.3.
    for (int i = 0; i < 60; ++i) Walk(*cc, {0, 0, 5.3f}, 1.0f / 60);
    Vector3 p = cc->transform().position();
    EXPECT_NEAR(p.z, 5.3f, 0.05f);
    EXPECT_NEAR(p.y, 1.0f, 0.03f);  // resting on the floor, a hair above it
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_TRUE(cc->collisionFlags() & CollisionBelow);
    auto& log = *cc->gameObject().GetComponent<ContactLog>();
    ASSERT_FALSE(log.hits.empty());
    EXPECT_NEAR(log.hits.back().normal.y, 1, 1e-3f);
    EXPECT_EQ(log.hits.back().gameObject->name(), "Floor");
    // The last hit belongs to the downward half of the last walk, so its direction points straight
    // down.
    EXPECT_NEAR(log.hits.back().moveDirection.y, -1, 1e-3f);
}

TEST_F(Controller, InTheAirIsNotGrounded) {
    CharacterController* cc = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        cc = &Player(s, {0, 5, 0});
    });
    // The capsule's lower end is at y = 4 and the move only 0.1 long, so it reaches nothing and
    // reports no flags.
    cc->Move({0, -0.1f, 0});
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_EQ(cc->collisionFlags(), CollisionNone);
}

TEST_F(Controller, SlidesAlongAWallAndStaysOutOfIt) {
    CharacterController* cc = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        Box(s, "Wall", {0, 1.5f, 2}, {20, 3, 0.2f});
        cc = &Player(s);
    });
    // Diagonally into the wall: the Z part is stopped, the X part goes on.
    for (int i = 0; i < 120; ++i) Walk(*cc, {3, 0, 3}, 1.0f / 60);
    Vector3 p = cc->transform().position();
    // The wall's near face is at 1.9; less the radius that is 1.5, with a thousandth of tolerance.
    // The next check makes sure the capsule really came up to the wall.
    EXPECT_LT(p.z, 2 - 0.1f - 0.4f + 1e-3f);
    EXPECT_GT(p.z, 1.4f);
    // Two seconds at 3 give the full 6, so sliding must cost nothing along the wall.
    EXPECT_NEAR(p.x, 6, 0.1f);
    auto& hits = cc->gameObject().GetComponent<ContactLog>()->hits;
    bool sawWall = false;
    // A normal with z close to -1 points back at the player, away from the wall.
    for (const auto& h : hits) sawWall = sawWall || (h.gameObject->name() == "Wall" && std::abs(h.normal.z + 1) < 1e-3f);
    EXPECT_TRUE(sawWall);
}

TEST_F(Controller, SlidesAlongTheCreaseOfTwoWalls) {
    CharacterController* cc = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        Box(s, "WallZ", {0, 1.5f, 2}, {20, 3, 0.2f});
        auto& angled = Box(s, "WallX", {3, 1.5f, 0}, {0.2f, 3, 20});
        angled.transform().SetEulerAngles({0, 30, 0});
        cc = &Player(s);
    });
    for (int i = 0; i < 120; ++i) Walk(*cc, {3, 0, 3}, 1.0f / 60);
    Vector3 p = cc->transform().position();
    // Wedged in the corner, never through either wall.
    Vector3 wallNormal = Find("WallX").transform().right();
    EXPECT_LT(p.z, 1.51f);
    // Measures the distance to the turned wall along its own normal. Half its thickness plus the
    // radius is 0.5, and 0.01 is allowed. Taking p.y for the wall's height leaves only the
    // horizontal part.
    EXPECT_LT(Vector3::Dot(p - Vector3{3, p.y, 0}, wallNormal), -0.49f);
    EXPECT_GT(p.x, 2.5f);
    EXPECT_NEAR(p.y, 1, 0.05f);
}

TEST_F(Controller, ClimbsStepsUpToItsStepOffset) {
    struct Case {
        float stepHeight;
        bool climbs;
    };
    // 0.3 is exactly the step offset and must still be climbed; 0.6 is well beyond it.
    for (Case c : {Case{0.3f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.stepHeight);
        CharacterController* cc = nullptr;
        Load([&](Scene& s) {
            Floor(s);
            // The box is 10 deep and centred at z = 7, so its front face is at z = 2. Ninety walks
            // would cover 4.5, far enough to be clearly on top or clearly stopped.
            Box(s, "Step", {0, c.stepHeight / 2, 7}, {6, c.stepHeight, 10});
            cc = &Player(s);
        });
        for (int i = 0; i < 90; ++i) Walk(*cc, {0, 0, 3}, 1.0f / 60);
        Vector3 p = cc->transform().position();
        if (c.climbs) {
            EXPECT_GT(p.z, 2.5f);
            EXPECT_NEAR(p.y, 1 + c.stepHeight, 0.05f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            // Stopped at the front face less the radius, 1.6.
            EXPECT_LT(p.z, 2 - 0.4f + 1e-3f);
            EXPECT_NEAR(p.y, 1, 0.05f);
        }
    }
}

TEST_F(Controller, ACrouchedCapsuleWalksUnderATableTopThatAStepUpWouldHit) {
    CharacterController* cc = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        auto& top = s.CreateObject("Table Top");
        top.transform().SetPosition({0, 0.98f, 3});
        // The table top spans y 0.95 to 1.01 and starts at z = 2. The capsule's top is near 0.8,
        // so it fits underneath if it is not lifted.
        top.AddComponent<BoxCollider>().SetSize({2, 0.06f, 2});
        cc = &Player(s, {0, 0.41f, 0});
        cc->radius = 0.3f;
        cc->height = 0.8f;
    });
    // Lifted by its 0.3 step the capsule's top would be at 1.1, into the table top's edge.
    for (int i = 0; i < 180; ++i) Walk(*cc, {0, 0, 1}, 1.0f / 60);
    const Vector3 p = cc->transform().position();
    // Three seconds at 1 reach z = 3 only if the table's edge did not hold it up on the way.
    EXPECT_NEAR(p.z, 3, 0.05f) << "under the middle of the table";
    EXPECT_NEAR(p.y, 0.4f, 0.03f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(Controller, WalksUpGentleRampsButNotSteepOnes) {
    struct Case {
        float degrees;
        bool climbs;
    };
    // One angle on each side of the slope limit, with the same walk for both.
    for (Case c : {Case{30, true}, Case{60, false}}) {
        SCOPED_TRACE(c.degrees);
        CharacterController* cc = nullptr;
        Load([&](Scene& s) {
            Floor(s);
            Ramp(s, c.degrees);
            cc = &Player(s);
        });
        for (int i = 0; i < 120; ++i) Walk(*cc, {0, 0, 3}, 1.0f / 60);
        Vector3 p = cc->transform().position();
        if (c.climbs) {
            // The centre stands at 1 on the flat, so more than 2 means it has climbed at least one
            // unit.
            EXPECT_GT(p.y, 2.0f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            // Small margins allow for the round end of the capsule riding up slightly at the foot
            // of the ramp.
            EXPECT_LT(p.y, 1.15f);
            EXPECT_LT(p.z, 2.1f);
        }
    }
}

TEST_F(Controller, FallLandsOnTheFloorAtAnyFrameRate) {
    for (float fps : {20.0f, 30.0f, 240.0f}) {
        SCOPED_TRACE(fps);
        CharacterController* cc = nullptr;
        Load([&](Scene& s) {
            // A thin floor: a tunnelling capsule would drop straight through.
            Box(s, "Thin", {0, -0.05f, 0}, {20, 0.1f, 20});
            cc = &Player(s, {0, 5, 0});
        });
        float dt = 1.0f / fps;
        // At 20 frames a second each downward move is 0.5, five times the floor's thickness, so
        // testing only the end position would miss the floor. The sideways walk covers about 8,
        // which stays on a floor reaching to 10.
        for (float t = 0; t < 1.5f; t += dt) Walk(*cc, {5.3f, 0, 0}, dt, 10);
        EXPECT_NEAR(cc->transform().position().y, 1, 0.03f);
        EXPECT_TRUE(cc->isGrounded());
    }
}

TEST_F(Controller, RunningAtAWallNeverTunnels) {
    for (float fps : {20.0f, 240.0f}) {
        SCOPED_TRACE(fps);
        CharacterController* cc = nullptr;
        Load([&](Scene& s) {
            Floor(s);
            // The wall is 0.02 thick while one move at 20 frames a second is 0.265. At 240 the
            // moves are about 0.022, which tests many small pushes against it instead.
            Box(s, "Thin", {0, 1, 2}, {20, 2, 0.02f});
            cc = &Player(s);
        });
        float dt = 1.0f / fps;
        for (float t = 0; t < 2; t += dt) Walk(*cc, {0, 0, 5.3f}, dt);
        EXPECT_LT(cc->transform().position().z, 2 - 0.4f);
    }
}

TEST_F(Controller, TeleportThroughTheTransformIsFollowed) {
    CharacterController* cc = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        Box(s, "Wall", {0, 1.5f, 2}, {20, 3, 0.2f});
        cc = &Player(s);
    });
    cc->transform().SetPosition({0, 1.1f, 5});  // beyond the wall
    for (int i = 0; i < 30; ++i) Walk(*cc, {0, 0, -3}, 1.0f / 60);
    // Half a second at 3 brings it from 5 to about 3.5. A controller that had kept its old place
    // would end near -1.5.
    EXPECT_GT(cc->transform().position().z, 2.1f + 0.39f);
    // Dropped into the floor by a respawn, it is pushed back out.
    cc->transform().SetPosition({-5, 0.8f, 0});
    // At 0.8 the lower end is 0.2 inside the floor. A single walk with no sideways speed has to
    // bring it out.
    Walk(*cc, {}, 1.0f / 60);
    EXPECT_NEAR(cc->transform().position().y, 1, 0.05f);
}

TEST_F(Controller, StandsOnAMeshAndReportsItsRigidbodyContacts) {
    CharacterController* cc = nullptr;
    Load([&](Scene& s) {
        auto& ground = s.CreateObject("Mesh");
        // Two triangles form a 20 by 20 square at y = 0. Both are wound so that their normals
        // point up, towards the player.
        ground.AddComponent<MeshCollider>().SetMesh({{-10, 0, -10}, {10, 0, -10}, {-10, 0, 10}, {10, 0, 10}},
                                                    {0, 2, 1, 1, 2, 3});
        auto& crate = s.CreateObject("Crate");
        crate.transform().SetPosition({0, 0.5f, 2});
        crate.AddComponent<BoxCollider>();
        crate.AddComponent<Rigidbody>();
        cc = &Player(s);
    });
    for (int i = 0; i < 30; ++i) Walk(*cc, {0, 0, 3}, 1.0f / 60);
    EXPECT_NEAR(cc->transform().position().y, 1, 0.03f);
    EXPECT_TRUE(cc->isGrounded());
    auto& hits = cc->gameObject().GetComponent<ContactLog>()->hits;
    const ControllerColliderHit* crateHit = nullptr;
    // Keeps the last contact with the crate. The pointer leads into the log's own list, so the
    // controller must not move again while it is in use.
    for (const auto& h : hits)
        if (h.gameObject->name() == "Crate") crateHit = &h;
    ASSERT_NE(crateHit, nullptr);
    EXPECT_EQ(crateHit->rigidbody, Find("Crate").GetComponent<Rigidbody>());
    EXPECT_NEAR(crateHit->moveDirection.z, 1, 1e-3f);
    EXPECT_NEAR(crateHit->normal.z, -1, 0.05f);
}

TEST_F(Controller, IgnoredColliderDoesNotBlockIt) {
    CharacterController* cc = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        Box(s, "Curtain", {0, 1.5f, 2}, {20, 3, 0.2f});
        cc = &Player(s);
    });
    Physics::IgnoreCollision(*cc, *Find("Curtain").GetComponent<BoxCollider>());
    for (int i = 0; i < 60; ++i) Walk(*cc, {0, 0, 4}, 1.0f / 60);
    // Sixty walks at 4 cover 4 units, straight through the ignored curtain.
    EXPECT_GT(cc->transform().position().z, 3.5f);
    // Blocking must return with the pair ended: the walk back would reach z = 0 but has to stop at
    // the curtain's far face, 2.1, plus the radius.
    Physics::IgnoreCollision(*cc, *Find("Curtain").GetComponent<BoxCollider>(), false);
    for (int i = 0; i < 60; ++i) Walk(*cc, {0, 0, -4}, 1.0f / 60);
    EXPECT_GT(cc->transform().position().z, 2.1f + 0.39f);
}

TEST_F(Controller, DisabledControllerDoesNotMove) {
    CharacterController* cc = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        cc = &Player(s);
    });
    cc->SetEnabled(false);
    // A disabled controller reports no contact and leaves the transform where it was.
    EXPECT_EQ(cc->Move({0, 0, 1}), CollisionNone);
    EXPECT_NEAR(cc->transform().position().z, 0, 1e-6f);
}
