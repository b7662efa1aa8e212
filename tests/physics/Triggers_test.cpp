/*
 * Follows enter, stay and exit messages as objects move into, rest in, vanish from or return to a
 * trigger volume. Volume builds the listening box, and its ContactLog keeps the messages in order
 * for the tests to count. Movers are a character controller, kinematic bodies moved by their
 * transforms and a falling ball. Messages come with physics steps, so the tests wait with Steps
 * where the exact number matters and with Run where only the outcome does.
 */
#include "PhysicsFixture.h"
#include "platform/physics/SphereCollider.h"

using namespace platform;

namespace {

// A trigger volume at the origin that logs what it hears.
ContactLog& Volume(Scene& s) {
    // The box spans -1 to 1 along X and Z and 0 to 2 in height. Its layer keeps it out of queries
    // masked to layer 0.
    auto& box = PhysicsFixture::Box(s, "Volume", {0, 1, 0}, {2, 2, 2}, Physics::IgnoreRaycastLayer);
    box.SetTrigger(true);
    return box.gameObject().AddComponent<ContactLog>();
}

// Destroys its own object from inside the enter handler.
class SelfDestruct : public Behaviour {
public:
    // Asks for destruction while contact messages are being delivered, so the step must cope with
    // one of its pair going away.
    void OnTriggerEnter(Collider&) override { gameObject().scene().Destroy(gameObject()); }
};

}  // namespace

class Triggers : public PhysicsFixture {};

TEST_F(Triggers, CapsuleEntersStaysAndLeaves) {
    ContactLog* volume = nullptr;
    CharacterController* cc = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        volume = &Volume(s);
        auto& player = s.CreateObject("Player");
        player.transform().SetPosition({-3, 1.05f, 0});
        cc = &player.AddComponent<CharacterController>();
        cc->radius = 0.4f;
        player.AddComponent<ContactLog>();
    });
    Run(2);
    EXPECT_TRUE(volume->events.empty());
    // From x = -3 this puts the capsule in the middle of the volume; the same move again carries
    // it out to x = 3.
    cc->Move({3, 0, 0});
    Steps(3);
    EXPECT_EQ(volume->Count("enter Player"), 1);
    // Three steps inside make one enter and two stays, because the step that reports the enter
    // does not report a stay as well.
    EXPECT_EQ(volume->Count("stay Player"), 2);
    EXPECT_EQ(cc->gameObject().GetComponent<ContactLog>()->Count("enter Volume"), 1);
    cc->Move({3, 0, 0});
    Run(2);
    EXPECT_EQ(volume->Count("exit Player"), 1);
    EXPECT_EQ(volume->events.back(), "exit Player");
}

TEST_F(Triggers, KinematicBodyMovedByItsTransformIsSeen) {
    ContactLog* volume = nullptr;
    Load([&](Scene& s) {
        volume = &Volume(s);
        auto& door = Box(s, "Door", {-4, 1, 0}, {1, 1, 1});
        door.gameObject().AddComponent<Rigidbody>().SetKinematic(true);
    });
    Run(2);
    Find("Door").transform().SetPosition({0, 1, 0});
    Steps(1);
    EXPECT_EQ(volume->Count("enter Door"), 1);
}

TEST_F(Triggers, FallingBodyEntersAVolumeOnTheFloor) {
    ContactLog* volume = nullptr;
    Load([&](Scene& s) {
        Floor(s);
        volume = &Volume(s);
        auto& ball = s.CreateObject("Ball");
        ball.transform().SetPosition({0, 6, 0});
        ball.AddComponent<SphereCollider>().SetRadius(0.25f);
        ball.AddComponent<Rigidbody>();
    });
    // After 30 frames, 0.6 s, the ball must still be above the volume's top at y = 2; 60 frames
    // later it has to lie on the floor, its centre one radius, 0.25, above y = 0.
    Run(30);
    EXPECT_TRUE(volume->events.empty());
    Run(60);
    EXPECT_EQ(volume->Count("enter Ball"), 1);
    EXPECT_EQ(volume->Count("exit Ball"), 0);
    EXPECT_NEAR(Find("Ball").transform().position().y, 0.25f, 0.05f);
}

TEST_F(Triggers, DeactivationReportsNoLeaveAndReturnEntersAgain) {
    ContactLog* volume = nullptr;
    Load([&](Scene& s) {
        volume = &Volume(s);
        Box(s, "Prop", {0, 1, 0}, {0.5f, 0.5f, 0.5f}).gameObject().AddComponent<Rigidbody>().SetKinematic(true);
    });
    Run(2);
    EXPECT_EQ(volume->Count("enter Prop"), 1);
    GameObject& prop = Find("Prop");
    prop.SetActive(false);
    Run(3);
    EXPECT_EQ(volume->Count("exit Prop"), 0);
    // Cleared so that the comparison of the whole list proves the return brings a fresh enter and
    // nothing else, such as a stay.
    volume->events.clear();
    prop.SetActive(true);
    Steps(1);
    EXPECT_EQ(volume->events, std::vector<std::string>{"enter Prop"});
    // Switching the collider alone off behaves the same.
    prop.GetComponent<BoxCollider>()->SetEnabled(false);
    Run(2);
    EXPECT_EQ(volume->Count("exit Prop"), 0);
}

TEST_F(Triggers, ObjectDestroyedInItsOwnHandlerIsGoneAfterTheFrame) {
    ContactLog* volume = nullptr;
    Load([&](Scene& s) {
        volume = &Volume(s);
        auto& prop = Box(s, "Prop", {-4, 1, 0}, {0.5f, 0.5f, 0.5f});
        prop.gameObject().AddComponent<Rigidbody>().SetKinematic(true);
        prop.gameObject().AddComponent<SelfDestruct>();
    });
    Run(1);
    Find("Prop").transform().SetPosition({0, 1, 0});
    Steps(1);
    EXPECT_EQ(volume->Count("enter Prop"), 1);
    EXPECT_EQ(engine.scene().Find("Prop"), nullptr);
    Run(3);
    EXPECT_EQ(volume->Count("exit Prop"), 0);
    // Mask 1 looks at layer 0 only, where Prop was. The volume still fills this spot on its own
    // layer and must not answer for it.
    EXPECT_FALSE(Physics::CheckBox({0, 1, 0}, {0.1f, 0.1f, 0.1f}, Quaternion::identity(), 1));
}

TEST_F(Triggers, NothingIsDeliveredWhileTimeStands) {
    ContactLog* volume = nullptr;
    Load([&](Scene& s) {
        volume = &Volume(s);
        Box(s, "Prop", {0, 1, 0}, {0.5f, 0.5f, 0.5f}).gameObject().AddComponent<Rigidbody>().SetKinematic(true);
    });
    Time::SetTimeScale(0);
    // With the time scale at 0, Prop already overlaps the volume but goes unreported; the enter
    // comes with the first step once time runs again.
    Run(5);
    EXPECT_TRUE(volume->events.empty());
    Time::SetTimeScale(1);
    Steps(1);
    EXPECT_EQ(volume->Count("enter Prop"), 1);
}
