/*
 * Holds a spoon above two tagged floor tiles and checks when touching them makes a sound and when
 * the spoon destroys itself. Each test loads the scene through Spoon and lets time run. Touches
 * are made by setting the spoon's position, and the results are read from the audio plays, the log
 * and the object's destroyed flag.
 */
#include "NoiseFixture.h"
#include "noise/ClipTrigger.h"

using noise::ClipTrigger;
using platform::Vector3;

namespace {

const platform::AudioClip& kClink = TestClip("clink", 0.5f);

// Two floor tiles tagged "golv" side by side, and a spoon held above them whose trigger volume senses them.
platform::GameObject& Spoon(platform::Scene& s, float destroyDelay, bool trigger = true) {
    for (int i = 0; i < 2; ++i) {
        auto& tile = s.CreateObject("Tile" + std::to_string(i));
        tile.SetTag("golv");
        // Centres 2 apart with a width of 2 make the tiles meet at x 1, and a height of 1 around y
        // -0.5 puts their tops at y 0.
        tile.transform().SetPosition({i * 2.0f, -0.5f, 0});
        tile.AddComponent<platform::BoxCollider>().SetSize({2, 1, 2});
    }
    auto& spoon = NoiseFixture::Mover(s, "Spoon", {0, 3, 0});
    spoon.GetComponent<platform::BoxCollider>()->SetTrigger(trigger);
    auto& clip = spoon.AddComponent<ClipTrigger>();
    clip.collisionSound = &kClink;
    clip.destroyDelay = destroyDelay;
    return spoon;
}

}  // namespace

class Clink : public NoiseFixture {
public:
    void TouchTile(int i) {
        Find("Spoon").transform().SetPosition({i * 2.0f, 0.05f, 0});
        // Both the way down and the way up get steps of their own, so the touch has begun and
        // ended before the next one.
        Run(2);
        Find("Spoon").transform().SetPosition({i * 2.0f, 3, 0});
        Run(2);
    }
};

TEST_F(Clink, TwoFloorsInQuickSuccessionClinkOnceALaterTouchAgain) {
    Load([](platform::Scene& s) { Spoon(s, 120); });
    Run(2);
    TouchTile(0);
    TouchTile(1);  // about 0.1 s later, the first clink still sounding
    EXPECT_EQ(PlaysOf("clink"), 1);
    // The log line goes with the sound: the swallowed second touch leaves no message either.
    EXPECT_EQ(engine.log().Count("[Spoon] 检测到golv标签物体，播放碰撞音效！"), 1u);
    ASSERT_EQ(audio().plays().size(), 1u);
    EXPECT_FLOAT_EQ(audio().plays()[0].volume, 0.8f);
    Run(30);
    TouchTile(1);
    EXPECT_EQ(PlaysOf("clink"), 2);
}

TEST_F(Clink, RemovesItselfAfterItsDelay) {
    struct Case {
        const char* name;
        float delay;
        float stillThereAt;  // negative: gone after the first frames
        float goneBy;
    };
    const Case cases[] = {
        {"zero: at once", 0, -1, 0.05f},
        {"three seconds", 3, 2.95f, 3.05f},
        {"negative: reset to the default", -5, 119.9f, 120.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load([&](platform::Scene& s) { Spoon(s, c.delay); });
        auto* spoon = &Find("Spoon");
        // Limits count from this load, as the clock need not stand at 0 for the later cases. A
        // delay of 3 must leave the spoon there at made + 2.95 and gone by made + 3.05.
        const float made = platform::Time::time();
        if (c.stillThereAt >= 0) {
            RunUntil(made + c.stillThereAt);
            EXPECT_FALSE(spoon->destroyed());
        }
        RunUntil(made + c.goneBy);
        EXPECT_TRUE(spoon->destroyed());
    }
    EXPECT_TRUE(Logged("[Spoon] 已达到0秒，执行自动销毁！"));
    EXPECT_TRUE(Logged("[Spoon] 已达到3秒，执行自动销毁！"));
    EXPECT_TRUE(Logged("[Spoon] 已达到120秒，执行自动销毁！"));
    // The three messages above show that the log outlives each load, so a count of 1 means that
    // delays 0 and 3 raised no warning.
    EXPECT_EQ(engine.log().Count("销毁延迟时间不能为负数，已重置为默认120秒！"), 1u);
}

TEST_F(Clink, ASolidColliderIsReportedAndNeverClinks) {
    Load([](platform::Scene& s) { Spoon(s, 120, false); });
    Run(2);
    EXPECT_TRUE(Logged("[Spoon] 碰撞器未开启触发模式"));
    TouchTile(0);
    EXPECT_EQ(PlaysOf("clink"), 0);
}
