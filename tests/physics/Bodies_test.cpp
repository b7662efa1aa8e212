/*
 * Checks how rigid bodies move and how colliders, hinges and ignored pairs act on them. Each test
 * loads a small scene, advances the physics at 50 steps a second and compares positions or
 * velocities with values worked out by hand. The floor's top is at y = 0, so a box at rest has its
 * centre at half its height. The last test watches the count of memory blocks that Bullet asks
 * for.
 */
#include "PhysicsFixture.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/internal/BulletHeap.h"

using namespace platform;

class Bodies : public PhysicsFixture {};

TEST_F(Bodies, KinematicPropTurnedDynamicFallsAtOnce) {
    Load([](Scene& s) {
        Floor(s);
        Box(s, "Prop", {0, 3, 0}, {0.5f, 0.5f, 0.5f}).gameObject().AddComponent<Rigidbody>().SetKinematic(true);
    });
    Steps(20);
    EXPECT_FLOAT_EQ(Find("Prop").transform().position().y, 3);
    Find("Prop").GetComponent<Rigidbody>()->SetKinematic(false);
    // Five steps are 0.1 s, in which a free fall covers about 0.05. A body that needed waking
    // first would still be at 3.
    Steps(5);
    EXPECT_LT(Find("Prop").transform().position().y, 2.99f);
    Steps(100);
    EXPECT_NEAR(Find("Prop").transform().position().y, 0.25f, 0.03f);
    // Back to kinematic it stands where it is put.
    auto* body = Find("Prop").GetComponent<Rigidbody>();
    // Kinematic again, it must neither fall nor keep any speed from its earlier drop.
    body->SetKinematic(true);
    Find("Prop").transform().SetPosition({0, 3, 0});
    Steps(10);
    EXPECT_FLOAT_EQ(Find("Prop").transform().position().y, 3);
}

TEST_F(Bodies, GravityFlagAndVelocityAreHonoured) {
    Load([](Scene& s) {
        auto& body = Box(s, "Float", {0, 3, 0}, {0.5f, 0.5f, 0.5f}).gameObject().AddComponent<Rigidbody>();
        body.SetUseGravity(false);
    });
    auto* body = Find("Float").GetComponent<Rigidbody>();
    Steps(10);
    EXPECT_NEAR(Find("Float").transform().position().y, 3, 1e-4f);
    body->SetVelocity({2, 0, 0});
    Steps(50);  // one second
    EXPECT_NEAR(Find("Float").transform().position().x, 2, 0.05f);
    // The speed is still 2 after a second, so nothing has slowed the body on the way.
    EXPECT_NEAR(body->velocity().x, 2, 0.05f);
    body->SetUseGravity(true);
    Steps(10);
    // Ten steps are 0.2 s, which gives about -1.96 under normal gravity.
    EXPECT_LT(body->velocity().y, -1);
}

TEST_F(Bodies, ImpulseMovesAFreshCopyByMomentumOverMass) {
    // An empty scene, so nothing can touch the copy on its way.
    Load([](Scene&) {});
    Prefab thrown{"Item", [](GameObject& o) {
                      o.AddComponent<BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
                      o.AddComponent<Rigidbody>().SetMass(2);
                  }};
    GameObject& copy = engine.scene().Instantiate(thrown, {0, 10, 0}, Quaternion::identity());
    auto* body = copy.GetComponent<Rigidbody>();
    body->SetUseGravity(false);
    // The velocity is read before a step has run, so the impulse must act at once on a body just
    // made: 5 / 2 = 2.5.
    body->AddForce({0, 0, 5}, ForceMode::Impulse);
    EXPECT_NEAR(body->velocity().z, 2.5f, 1e-4f);
    Steps(50);
    EXPECT_NEAR(copy.transform().position().z, 2.5f, 0.05f);
}

TEST_F(Bodies, HingeHoldsTheBodyAndItsRemovalDropsIt) {
    Load([](Scene& s) {
        auto& board = Box(s, "Board", {0, 5, 0}, {1, 0.1f, 0.5f});
        board.gameObject().AddComponent<Rigidbody>();
        auto& hinge = board.gameObject().AddComponent<HingeJoint>();
        // The anchor is in the board's own space. The board is 1 wide, so -0.5 is its left edge,
        // and the Z axis lets it swing down in the XY plane.
        hinge.anchor = {-0.5f, 0, 0};
        hinge.axis = {0, 0, 1};
    });
    GameObject& board = Find("Board");
    Steps(150);
    // It swings about its left edge, which stays where it was.
    Vector3 edge = board.transform().TransformPoint({-0.5f, 0, 0});
    EXPECT_NEAR(edge.x, -0.5f, 0.02f);
    EXPECT_NEAR(edge.y, 5, 0.02f);
    EXPECT_NE(board.transform().position().y, 5);
    // The centre hangs 0.5 from the hinge, so it cannot sink below 4.5; the other 0.05 is
    // tolerance.
    EXPECT_GT(board.transform().position().y, 4.45f);
    board.RemoveComponent(*board.GetComponent<HingeJoint>());
    Run(1);
    float before = board.transform().position().y;
    Steps(25);
    // While hinged, the centre could only move between 5 and 4.5. A drop of more than 0.5
    // therefore needs the hinge to be gone; free fall covers about 1.2 in these 25 steps.
    EXPECT_LT(board.transform().position().y, before - 0.5f);
}

TEST_F(Bodies, ColliderAddedToABodyAtRunTimeJoinsItsShape) {
    Load([](Scene& s) {
        Floor(s);
        auto& o = s.CreateObject("Body");
        o.transform().SetPosition({0, 2, 0});
        o.AddComponent<Rigidbody>().SetKinematic(true);
    });
    GameObject& body = Find("Body");
    body.AddComponent<BoxCollider>().SetSize({1, 1, 1});
    RaycastHit hit;
    // No step runs between adding the collider and this ray, so queries must see the new shape at
    // once.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.gameObject(), &body);
    // The hit also names the rigidbody, which shows the collider joined the body and did not
    // become a separate static one.
    EXPECT_EQ(hit.rigidbody, body.GetComponent<Rigidbody>());
    body.GetComponent<Rigidbody>()->SetKinematic(false);
    Steps(100);
    EXPECT_NEAR(body.transform().position().y, 0.5f, 0.03f);
}

TEST_F(Bodies, IgnoredPairFallsThroughAndIsSeparatedWhenAlreadyTouching) {
    Load([](Scene& s) {
        Floor(s);
        Box(s, "Crate", {0, 0.5f, 0}, {1, 1, 1}).gameObject().AddComponent<Rigidbody>();
    });
    Steps(30);
    GameObject& crate = Find("Crate");
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    // The crate has been lying on the floor for 30 steps. The existing contact has to be dropped
    // as well, and the crate has to start moving again.
    Physics::IgnoreCollision(*crate.GetComponent<BoxCollider>(), *Find("Floor").GetComponent<BoxCollider>());
    EXPECT_TRUE(Physics::GetIgnoreCollision(*Find("Floor").GetComponent<BoxCollider>(),
                                            *crate.GetComponent<BoxCollider>()));
    Steps(25);
    // 25 steps are half a second, so the crate falls about 1.2, from 0.5 to around -0.7.
    EXPECT_LT(crate.transform().position().y, -0.5f);
    // Queries are not affected by ignoring.
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, Vector3::down(), 10));
}

TEST_F(Bodies, IgnoredPairsAreKeptApartInEitherOrderAndEachEndsOnItsOwn) {
    Load([](Scene& s) {
        Floor(s);
        Box(s, "A", {0, 0.5f, 0}, {1, 1, 1});
        Box(s, "B", {3, 0.5f, 0}, {1, 1, 1});
        Box(s, "C", {6, 0.5f, 0}, {1, 1, 1});
    });
    auto& a = *Find("A").GetComponent<BoxCollider>();
    auto& b = *Find("B").GetComponent<BoxCollider>();
    auto& c = *Find("C").GetComponent<BoxCollider>();
    // The pairs are given in mixed order and asked for in the opposite one, so the lookup must not
    // depend on which collider comes first.
    Physics::IgnoreCollision(c, a);
    Physics::IgnoreCollision(a, b);
    Physics::IgnoreCollision(b, a);  // the same pair again
    Physics::IgnoreCollision(b, c);
    EXPECT_TRUE(Physics::GetIgnoreCollision(a, c));
    EXPECT_TRUE(Physics::GetIgnoreCollision(a, b));
    EXPECT_TRUE(Physics::GetIgnoreCollision(c, b));
    Physics::IgnoreCollision(b, a, false);  // once is enough, however often it was asked
    // Ends a pair that was never ignored, which must leave the other pairs alone.
    Physics::IgnoreCollision(a, a, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(a, b));
    EXPECT_TRUE(Physics::GetIgnoreCollision(a, c));
    EXPECT_TRUE(Physics::GetIgnoreCollision(b, c));
}

TEST_F(Bodies, ADoorSwungAfterARestReusesTheBroadphaseNodesOfItsFirstSwing) {
    // A leaf that rests for a few steps goes over to the broadphase's
    // tree of resting proxies, and back when it moves: a node each way. A stone
    // falling from high up keeps the tree of moving ones from being empty.
    Load([](Scene& s) {
        Floor(s);
        Box(s, "Wall", {3, 1, 0}, {0.2f, 2, 4});
        Box(s, "Leaf", {0, 1, 0}, {1, 2, 0.1f});
        Box(s, "Stone", {-3, 100, 0}, {0.2f, 0.2f, 0.2f}).gameObject().AddComponent<Rigidbody>();
    });
    Transform& leaf = Find("Leaf").transform();
    auto swing = [&] {
        // A quarter turn about the edge at x = 0.5: the centre goes from (0, 0) to (0.5, 0.5) in x
        // and z. The leaf has no Rigidbody, so it is a static collider moved by its transform.
        leaf.SetPositionAndRotation({0.5f, 1, 0.5f}, Quaternion::Euler(0, 90, 0));
        Steps(5);
        leaf.SetPositionAndRotation({0, 1, 0}, Quaternion::identity());
        Steps(5);
    };
    Steps(5);
    swing();
    // Taken after one full swing, when the nodes for both trees have been made. The two further
    // swings must manage with those, or a door in use would keep allocating.
    const std::size_t made = BulletHeap().blocksMade();
    swing();
    swing();
    EXPECT_EQ(BulletHeap().blocksMade(), made);
}
