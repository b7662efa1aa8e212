/*
 * Checks that a bell rings, swings and announces itself when a body tagged "Player" enters its
 * volume, and that it stays silent until its cooldown has passed. Passage builds a fully equipped
 * bell and TouchAt moves a body in and out at a given game time. The last test gives bells with
 * parts missing and expects log lines, added components and a working ring.
 */
#include "NoiseFixture.h"
#include "noise/SoundBell.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"

using noise::SoundBell;
using platform::Vector3;

namespace {

const platform::AudioClip& kRing = TestClip("ring", 1.0f);

// The bell at (2, 1, 3) with its swing clip; the player's body waits above it.
void Passage(platform::Scene& s) {
    // Both bodies wait well clear of the bell, whose box spans y 0.5 to 1.5.
    NoiseFixture::Mover(s, "Player", {2, 8, 3}, "Player");
    NoiseFixture::Mover(s, "Cat", {2, -8, 3});
    auto& bell = NoiseFixture::Volume(s, "Bell", {2, 1, 3}, {1, 1, 1}).gameObject();
    auto& swing = bell.AddComponent<platform::Animation>();
    // With automatic play off, a playing clip at the end of a test shows that a ring started it.
    swing.playAutomatically = false;
    swing.AddClip(platform::AnimationClip("Klocka", 1.2f).EulerRotation("", 0, {0, 0, 0}).EulerRotation("", 1.2f, {0, 0, 20}));
    bell.AddComponent<platform::AudioSource>();
    auto& b = bell.AddComponent<SoundBell>();
    b.bellSound = &kRing;
    b.bellAnimationObject = &bell;
    b.volume = 0.8f;
    b.pitch = 1.1f;
}

}  // namespace

class BellRing : public NoiseFixture {
public:
    // The body brushes through the bell at `when` (game time).
    void TouchAt(float when, const char* who = "Player") {
        // The body stays two frames and then leaves, so each call is a new entry. A call takes
        // 0.08 s after `when`, so the next time must lie at least that much later.
        RunUntil(when);
        Find(who).transform().SetPosition({2, 1, 3});
        Run(2);
        Find(who).transform().SetPosition({2, 8, 3});
        Run(2);
    }
};

TEST_F(BellRing, RingsOnlyWhenMoreThanTheCooldownHasPassed) {
    Load(Passage);
    TouchAt(0.1f);  // inside the first half second of the game: silent
    EXPECT_EQ(PlaysOf("ring"), 0);
    TouchAt(1.0f);
    TouchAt(1.4f);  // 0.4 s later
    EXPECT_EQ(PlaysOf("ring"), 1);
    TouchAt(2.5f);
    TouchAt(3.1f);  // 0.6 s later
    EXPECT_EQ(PlaysOf("ring"), 3);
    auto* bell = Find("Bell").GetComponent<SoundBell>();
    // The body is moved at 3.10 and noticed in the following 0.02 s frame, hence about 3.12.
    EXPECT_NEAR(bell->lastTriggerTime, 3.12f, 0.03f);
    EXPECT_FLOAT_EQ(audio().plays().back().volume, 0.8f);
    EXPECT_FLOAT_EQ(bell->audioSource->pitch, 1.1f);
    // The swing lasts 1.2 s and the last ring is less than 0.1 s old, so the clip must still be
    // running.
    EXPECT_TRUE(Find("Bell").GetComponent<platform::Animation>()->IsPlaying("Klocka"));
}

TEST_F(BellRing, OnlyTheTaggedColliderRingsIt) {
    Load(Passage);
    TouchAt(1.0f, "Cat");
    EXPECT_EQ(PlaysOf("ring"), 0);
}

TEST_F(BellRing, AnnouncesBeforeWritingItsLogLine) {
    Load(Passage);
    std::vector<Vector3> heard;
    // Starts true, so the check below passes only if the listener ran and found no line yet.
    bool lineAlreadyWritten = true;
    SoundBell::OnBellSound.Subscribe(this, [&](Vector3 p) {
        heard.push_back(p);
        lineAlreadyWritten = engine.log().Contains("铃声已通知敌人");
    });
    TouchAt(1.0f);
    // Needed for the second half too, where the bell must ring with no listener.
    SoundBell::OnBellSound.Unsubscribe(this);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], (Vector3{2, 1, 3}));
    EXPECT_FALSE(lineAlreadyWritten);
    EXPECT_TRUE(engine.log().Contains("铃声已通知敌人，位置: (2.00, 1.00, 3.00)"));

    // Nobody listening: no line at all.
    TouchAt(2.0f);
    EXPECT_EQ(PlaysOf("ring"), 2);
    EXPECT_EQ(engine.log().Count("铃声已通知敌人"), 1u);
}

TEST_F(BellRing, SetUpProblemsAreReportedAndTheBellStillRings) {
    Load([](platform::Scene& s) {
        NoiseFixture::Mover(s, "Player", {2, 8, 3}, "Player");
        auto& bell = NoiseFixture::Volume(s, "Bell", {2, 1, 3}, {1, 1, 1}).gameObject();
        bell.AddComponent<SoundBell>().bellSound = &kRing;
        auto& other = NoiseFixture::Volume(s, "Bell2", {9, 1, 3}, {1, 1, 1}).gameObject();
        other.AddComponent<platform::Animation>();
        other.AddComponent<SoundBell>().bellAnimationObject = &other;
    });
    // Both bells lack an audio source, so that line comes twice. Only the first lacks an animation
    // object; the second names itself but its Animation holds no clip, which gives a different
    // message.
    EXPECT_EQ(engine.log().Count("未指定音频源，已自动添加组件"), 2u);
    EXPECT_EQ(engine.log().Count("未指定铃铛动画对象，使用自身对象"), 1u);
    EXPECT_TRUE(engine.log().Contains("Bell 既没有动画控制器也没有动画组件!"));
    EXPECT_TRUE(engine.log().Contains("Bell2 中没有名为'Klocka'的动画剪辑!"));
    EXPECT_TRUE(Find("Bell").GetComponent<platform::BoxCollider>()->isTrigger());
    auto* source = Find("Bell").GetComponent<platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1);
    EXPECT_FLOAT_EQ(source->dopplerLevel, 0);
    // The first bell has no Animation at all, and must still play its sound.
    TouchAt(1.0f);
    EXPECT_EQ(PlaysOf("ring"), 1);
}
