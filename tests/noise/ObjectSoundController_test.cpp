/*
 * Checks the sound an object makes on landing, and the interval and optional cooldown that keep it
 * from repeating. The plate either falls by itself or is kinematic and set down at chosen game
 * times by TouchAt. Results come from the plays, the static event OnObjectFallenSound and the log.
 */
#include "NoiseFixture.h"
#include "noise/ObjectSoundController.h"
#include "platform/physics/SphereCollider.h"

using noise::ObjectSoundController;
using platform::Vector3;

namespace {

const platform::AudioClip& kSmashA = TestClip("smash_a", 0.3f);
const platform::AudioClip& kSmashB = TestClip("smash_b", 0.3f);

// A floor tagged "golv" and a plate: its first collider senses, the second is solid.
platform::GameObject& Plate(platform::Scene& s, Vector3 at, bool falls) {
    auto& floor = s.CreateObject("Floor");
    floor.SetTag("golv");
    floor.transform().SetPosition({0, -0.5f, 0});
    // The box is 1 high and centred at -0.5, so its top is at y = 0.
    floor.AddComponent<platform::BoxCollider>().SetSize({20, 1, 20});
    auto& plate = s.CreateObject("Plate");
    plate.transform().SetPosition(at);
    // The order of the two boxes decides their roles. The sensor reaches 0.1 below the centre and
    // the solid box only 0.05, so the sensor meets the floor before the plate comes to rest.
    plate.AddComponent<platform::BoxCollider>().SetSize({0.5f, 0.2f, 0.5f});
    plate.AddComponent<platform::BoxCollider>().SetSize({0.4f, 0.1f, 0.4f});
    plate.AddComponent<platform::Rigidbody>().SetKinematic(!falls);
    auto& sound = plate.AddComponent<ObjectSoundController>();
    sound.collisionClips = {&kSmashA, &kSmashB};
    return plate;
}

}  // namespace

class FallingObject : public NoiseFixture {
public:
    // Adds both clips, so a test does not depend on which of the two was picked.
    int Smashes() { return PlaysOf("smash_a") + PlaysOf("smash_b"); }
    // The kinematic plate touches the floor at `when` and lifts off again.
    void TouchAt(float when) {
        RunUntil(when);
        // At 0.05 the sensor's underside is at -0.05, inside the floor. Lifting the plate
        // afterwards ends the contact, so the next call is a new touch.
        Find("Plate").transform().SetPosition({0, 0.05f, 0});
        Run(2);
        Find("Plate").transform().SetPosition({0, 3, 0});
        Run(2);
    }
};

TEST_F(FallingObject, FallsToTheFloorAndSoundsOnceWhileResting) {
    std::vector<Vector3> heard;
    ObjectSoundController::OnObjectFallenSound.Subscribe(this, [&](Vector3 p) { heard.push_back(p); });
    Load([](platform::Scene& s) { Plate(s, {0, 3, 0}, true); });
    Run(250);
    // The event is static and the listener refers to the local vector, so it must be gone before
    // the test returns.
    ObjectSoundController::OnObjectFallenSound.Unsubscribe(this);
    EXPECT_NEAR(Find("Plate").transform().position().y, 0.05f, 0.05f) << "the solid collider holds it up";
    EXPECT_EQ(Smashes(), 1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_LT(heard[0].y, 0.5f);
    EXPECT_TRUE(Find("Plate").GetComponent<ObjectSoundController>()->hasTriggered);
}

TEST_F(FallingObject, ABounceWithinTheIntervalIsSilentALaterOneSounds) {
    Load([](platform::Scene& s) { Plate(s, {0, 3, 0}, false); });
    TouchAt(1.0f);
    TouchAt(1.1f);  // first touch plus about 0.1 s
    EXPECT_EQ(Smashes(), 1);
    TouchAt(1.5f);
    EXPECT_EQ(Smashes(), 2);
}

// After the first touch at 1.0, those 4 and 19.5 s later stay silent and the one 20.5 s later
// sounds, which puts the limit between 19.5 and 20.5 s.
TEST_F(FallingObject, CooldownKeepsItSilentForItsDuration) {
    Load([](platform::Scene& s) { Plate(s, {0, 3, 0}, false).GetComponent<ObjectSoundController>()->enableCooldown = true; });
    TouchAt(1.0f);
    TouchAt(5.0f);
    TouchAt(20.5f);
    EXPECT_EQ(Smashes(), 1);
    TouchAt(21.5f);
    EXPECT_EQ(Smashes(), 2);
}

TEST_F(FallingObject, MissingClipsAndColliderAreReported) {
    Load([](platform::Scene& s) {
        s.CreateObject("Bare").AddComponent<ObjectSoundController>();
    });
    Run(1);
    EXPECT_EQ(engine.log().Count("未设置碰撞音效数组，请至少添加一个音频剪辑"), 1u);
    EXPECT_TRUE(engine.log().Contains("Bare 需要碰撞器"));
}
