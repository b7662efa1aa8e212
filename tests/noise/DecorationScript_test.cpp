/*
 * Knocks two kinds of prop off a shelf by moving the player's box into their trigger volume.
 * DecorationScript falls, is frozen where it lies, and later returns to the shelf ready for
 * another knock, while NewDecorationScript falls once, with a sound if it has one, and stays down.
 * Both are built by BuildProp, and the tests step the clock and read the prop's flags, body,
 * position and sound.
 */
#include "NoiseFixture.h"
#include "noise/DecorationScript.h"
#include "noise/NewDecorationScript.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

using noise::DecorationScript;
using noise::NewDecorationScript;
using platform::Vector3;

namespace {

const platform::AudioClip& kThud = TestClip("vase_fall", 0.5f);
constexpr Vector3 kShelf{0, 1, 0};
constexpr Vector3 kAway{3, 1, 0};
constexpr Vector3 kAgainst{0.4f, 1, 0};  // inside the prop's volume, clear of its solid part

// A floor, the player's box out of reach, and a prop standing in the air as on a shelf: its first collider is
// the volume the player walks into, the second the solid part that lands on the floor.
template <class Prop>
Prop& BuildProp(platform::Scene& s) {
    auto& floor = s.CreateObject("Floor");
    // The floor's top is at y 0, so the 0.3 high solid part comes to rest with its centre near
    // 0.15. That is why the tests take a y below 0.3 as fallen.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<platform::BoxCollider>().SetSize({20, 1, 20});
    NoiseFixture::Mover(s, "PlayerBox", kAway, "Player");
    auto& prop = s.CreateObject("Vase");
    prop.transform().SetPosition(kShelf);
    auto& volume = prop.AddComponent<platform::BoxCollider>();
    volume.SetSize({1, 1, 1});
    volume.SetTrigger(true);
    prop.AddComponent<platform::BoxCollider>().SetSize({0.3f, 0.3f, 0.3f});
    // The body starts out loose, so the tests that find it kinematic after a few steps show that
    // the script froze it.
    prop.AddComponent<platform::Rigidbody>().SetKinematic(false);
    // Added last, so the colliders and the body are already there whenever the script first looks
    // for them.
    return prop.AddComponent<Prop>();
}

}  // namespace

class LooseDecoration : public NoiseFixture {
public:
    DecorationScript& prop() { return *Find("Vase").GetComponent<DecorationScript>(); }
    platform::Rigidbody& body() { return *Find("Vase").GetComponent<platform::Rigidbody>(); }
    // The player steps against the prop and back out again.
    void Bump() {
        Find("PlayerBox").transform().SetPosition(kAgainst);
        Run(3);
        Find("PlayerBox").transform().SetPosition(kAway);
        Run(3);
    }
};

TEST_F(LooseDecoration, KnockedAtZeroFrozenAtSevenBackAtTwentySeven) {
    Load([](platform::Scene& s) { BuildProp<DecorationScript>(s); });
    Run(5);
    EXPECT_TRUE(body().isKinematic()) << "it stands still on its shelf";
    EXPECT_NEAR(Find("Vase").transform().position().y, kShelf.y, 1e-4f);

    Find("PlayerBox").transform().SetPosition(kAgainst);
    while (!prop().isKinematicDisabled) Run(1);
    // Stepping one at a time puts this within a step of the real knock. The checks below leave 0.1
    // s on either side of 7 and 27, and all of them count from here.
    const float knocked = platform::Time::time();
    // The player leaves at once, so the prop stays loose because it was knocked and not because it
    // is still being touched.
    Find("PlayerBox").transform().SetPosition(kAway);
    EXPECT_FALSE(body().isKinematic());

    RunUntil(knocked + 6.9f);
    EXPECT_TRUE(prop().isKinematicDisabled) << "still loose just before 7 s";
    EXPECT_LT(Find("Vase").transform().position().y, 0.3f) << "it fell to the floor";
    RunUntil(knocked + 7.1f);
    EXPECT_TRUE(prop().isWaitingToReset);
    EXPECT_TRUE(body().isKinematic());
    EXPECT_FALSE(body().useGravity());
    // Kept as the reference for the later check that the prop has not moved while it waits.
    const Vector3 lying = Find("Vase").transform().position();
    EXPECT_LT(lying.y, 0.3f) << "it stays visible where it lies";

    RunUntil(knocked + 10);
    Bump();  // its volume is off: walking into it does nothing
    EXPECT_TRUE(prop().isWaitingToReset);
    EXPECT_FALSE(prop().isKinematicDisabled);
    EXPECT_NEAR(Vector3::Distance(Find("Vase").transform().position(), lying), 0, 1e-4f);

    RunUntil(knocked + 26.9f);
    EXPECT_TRUE(prop().isWaitingToReset) << "still waiting just before 27 s";
    // The freeze at 7 s is followed by a wait of 20 s, which gives 27 s from the knock.
    RunUntil(knocked + 27.1f);
    EXPECT_FALSE(prop().isWaitingToReset);
    EXPECT_NEAR(Vector3::Distance(Find("Vase").transform().position(), kShelf), 0, 1e-4f);
    EXPECT_TRUE(body().isKinematic()) << "back in place it stands still";
    EXPECT_TRUE(body().useGravity());
    // Gravity is on again by now, so an unchanged height shows that the kinematic state holds the
    // prop up.
    Run(50);
    EXPECT_NEAR(Find("Vase").transform().position().y, kShelf.y, 1e-4f);

    Bump();  // and can be knocked loose anew
    EXPECT_TRUE(prop().isKinematicDisabled);
}

class KnockedOnce : public NoiseFixture {};

TEST_F(KnockedOnce, FallsWithOneSoundHeardAlikeNearAndFarAndStaysDown) {
    Load([](platform::Scene& s) {
        // BuildProp returns the script itself, so the sound is in place before the first step
        // runs.
        BuildProp<NewDecorationScript>(s).fallSound = &kThud;
        auto& ears = s.CreateObject("Ears");
        ears.transform().SetPosition({1, 1, 0});
        ears.AddComponent<platform::AudioListener>();
    });
    Run(5);
    auto& prop = *Find("Vase").GetComponent<NewDecorationScript>();
    EXPECT_TRUE(Find("Vase").GetComponent<platform::Rigidbody>()->isKinematic());

    Find("PlayerBox").transform().SetPosition(kAgainst);
    Run(2);
    ASSERT_TRUE(prop.isKinematicDisabled);
    EXPECT_EQ(PlaysOf("vase_fall"), 1);
    // The sound lasts 0.5 s and both gain readings need it still playing, so just one step comes
    // before each.
    Run(1);
    const auto nearGains = audio().VoiceGains(prop.audioSource->voice());
    Find("Ears").transform().SetPosition({40, 1, 0});
    Run(1);
    const auto farGains = audio().VoiceGains(prop.audioSource->voice());
    // Rules out silence, since two silent readings would also pass the equality checks below.
    EXPECT_GT(nearGains.left + nearGains.right, 0.1f);
    EXPECT_FLOAT_EQ(farGains.left, nearGains.left);
    EXPECT_FLOAT_EQ(farGains.right, nearGains.right);

    Find("PlayerBox").transform().SetPosition(kAway);
    Run(200);
    const float lying = Find("Vase").transform().position().y;
    EXPECT_LT(lying, 0.3f);
    // The touch is made at the height where the prop now lies, as its volume came down from the
    // shelf with it.
    Find("PlayerBox").transform().SetPosition({0.4f, lying, 0});
    Run(3);
    EXPECT_EQ(PlaysOf("vase_fall"), 1) << "a second touch is silent";
    Find("PlayerBox").transform().SetPosition(kAway);
    // This is a reading of the clock, not an offset from the knock. It lies beyond the 27 s after
    // which the other kind of prop is back on its shelf.
    RunUntil(40);
    EXPECT_NEAR(Find("Vase").transform().position().y, lying, 0.05f) << "it is never put back";
}

TEST_F(KnockedOnce, WithoutAFallSoundItFallsSilently) {
    // fallSound stays unset here, and the prop must still come loose and land.
    Load([](platform::Scene& s) { BuildProp<NewDecorationScript>(s); });
    Run(2);
    Find("PlayerBox").transform().SetPosition(kAgainst);
    Run(100);
    EXPECT_TRUE(Find("Vase").GetComponent<NewDecorationScript>()->isKinematicDisabled);
    EXPECT_LT(Find("Vase").transform().position().y, 0.3f);
    // Checks for plays of every clip, not just the fall sound by name.
    EXPECT_TRUE(audio().plays().empty());
}
