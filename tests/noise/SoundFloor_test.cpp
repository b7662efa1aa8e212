/*
 * Checks floors that creak when the foot object or a collider tagged "Player" enters, and that
 * announce their position through a static event. The floors draw their audio sources from one
 * static pool, so the tests also follow how it grows, takes sources back when a clip ends and
 * drops them when the scene is loaded again. The last test exercises ObjectPool alone, with plain
 * integers.
 */
#include "NoiseFixture.h"
#include "noise/SoundFloor.h"
#include "platform/audio/AudioSource.h"

using noise::SoundFloor;
using platform::Vector3;

namespace {

const platform::AudioClip& kCreak = TestClip("creak", 0.5f);

// Collects the announced positions for as long as it lives.
struct Ears {
    std::vector<Vector3> heard;
    Ears() {
        // The listener holds this object's address and is registered under it, so an Ears must
        // stay where it was built, as a local of the test.
        SoundFloor::OnSoundPlayed.Subscribe(this, [this](Vector3 p) { heard.push_back(p); });
    }
    // Without this the static event would go on calling a destroyed object in later tests.
    ~Ears() { SoundFloor::OnSoundPlayed.Unsubscribe(this); }
};

// Floors at x = 0 and x = 10, a foot that is not tagged and a body that is.
void TwoFloors(platform::Scene& s) {
    // The foot carries no tag, so it can only count through playerFootObject, while the body can
    // only count through its tag.
    auto& foot = NoiseFixture::Mover(s, "Foot", {0, 5, 0});
    NoiseFixture::Mover(s, "Body", {0, 8, 0}, "Player");
    for (float x : {0.0f, 10.0f}) {
        auto& volume = NoiseFixture::Volume(s, x == 0 ? "FloorA" : "FloorB", {x, 0, 0}, {2, 0.4f, 2});
        auto& floor = volume.gameObject().AddComponent<SoundFloor>();
        floor.stepSound = &kCreak;
        floor.playerFootObject = &foot;
        floor.volume = 0.7f;
    }
}

// Looks at direct children only. Active ones are sources in use, inactive ones have gone back to
// the pool.
int StepSoundsUnder(platform::GameObject& floor, bool active) {
    int n = 0;
    for (auto* child : floor.transform().children())
        n += child->gameObject().name() == "StepSound" && child->gameObject().activeSelf() == active;
    return n;
}

}  // namespace

class FloorCreak : public NoiseFixture {};

TEST_F(FloorCreak, FootAndTaggedBodyEnteringOneFloorCreakAndAnnounceTwice) {
    Load(TwoFloors);
    Ears ears;
    Run(2);
    EXPECT_TRUE(audio().plays().empty());
    Find("Foot").transform().SetPosition({0, 0, 0});
    // Off centre on purpose: the announced position below is still (0, 0, 0), the floor's own and
    // not the collider's.
    Find("Body").transform().SetPosition({0.5f, 0, 0});
    Run(2);
    EXPECT_EQ(PlaysOf("creak"), 2);
    ASSERT_EQ(ears.heard.size(), 2u);
    EXPECT_EQ(ears.heard[0], (Vector3{0, 0, 0}));
    EXPECT_EQ(ears.heard[1], (Vector3{0, 0, 0}));
    EXPECT_FLOAT_EQ(audio().plays()[0].volume, 0.7f);
    EXPECT_EQ(audio().plays()[0].position, (Vector3{0, 0, 0}));
    // Staying on the board makes no more noise; stepping off and on again does.
    Run(10);
    EXPECT_EQ(PlaysOf("creak"), 2);
    Find("Foot").transform().SetPosition({0, 5, 0});
    Run(2);
    Find("Foot").transform().SetPosition({0, 0, 0});
    Run(2);
    EXPECT_EQ(PlaysOf("creak"), 3);
}

TEST_F(FloorCreak, OtherCollidersAndASilentFloorMakeNoNoise) {
    Load([](platform::Scene& s) {
        TwoFloors(s);
        Mover(s, "Ball", {0, -5, 0});
        // FloorB loses its clip, so the foot entering it must cause neither a play nor an
        // announcement. The ball tests the other case, a stranger on a floor that has its clip.
        s.Find("FloorB")->GetComponent<SoundFloor>()->stepSound = nullptr;
    });
    Ears ears;
    Find("Ball").transform().SetPosition({0, 0, 0});
    Find("Foot").transform().SetPosition({10, 0, 0});
    Run(3);
    EXPECT_TRUE(audio().plays().empty());
    EXPECT_TRUE(ears.heard.empty());
}

TEST_F(FloorCreak, MissingFootIsReportedAndTaggedCollidersStillCount) {
    Load([](platform::Scene& s) {
        NoiseFixture::Mover(s, "Body", {0, 8, 0}, "Player");
        auto& floor = NoiseFixture::Volume(s, "Floor", {0, 0, 0}, {2, 0.4f, 2}).gameObject().AddComponent<SoundFloor>();
        floor.stepSound = &kCreak;
        auto& bare = s.CreateObject("BareFoot");
        auto& second = NoiseFixture::Volume(s, "Floor2", {5, 0, 0}, {2, 0.4f, 2}).gameObject().AddComponent<SoundFloor>();
        second.playerFootObject = &bare;
    });
    // The first floor has no foot and the second has one without a collider. The missing foot also
    // counts as a missing collider, so the second message comes twice.
    EXPECT_EQ(engine.log().Count("未指定玩家脚部!"), 1u);
    EXPECT_EQ(engine.log().Count("脚部无碰撞器!"), 2u);
    EXPECT_TRUE(Find("Floor").GetComponent<platform::BoxCollider>()->isTrigger());
    Find("Body").transform().SetPosition({0, 0, 0});
    Run(2);
    EXPECT_EQ(PlaysOf("creak"), 1);
}

TEST_F(FloorCreak, PoolGrowsOnlyWhileEverySourceIsBusyAndTakesSourcesBackAfterTheClip) {
    Load(TwoFloors);
    // The pool is static and may have counted sources in earlier tests, so the checks compare with
    // this figure and not with zero.
    const int before = SoundFloor::audioPool->CountAll();
    const int freeBefore = SoundFloor::audioPool->CountInactive();
    ASSERT_EQ(freeBefore, 0) << "a new scene starts with no free sources of an earlier one";

    Find("Foot").transform().SetPosition({0, 0, 0});
    Run(2);
    EXPECT_EQ(SoundFloor::audioPool->CountAll(), before + 1);
    EXPECT_EQ(StepSoundsUnder(Find("FloorA"), true), 1);

    // Both creaks overlap: a second source is made.
    Find("Body").transform().SetPosition({10, 0, 0});
    // The first creak is only a few frames into its 25, so its source cannot be taken again yet.
    Run(2);
    EXPECT_EQ(SoundFloor::audioPool->CountAll(), before + 2);

    // After the clip's length both are back, switched off, still under their floors.
    Run(26);
    // 26 frames are 0.52 s, just past the 0.5 s clip. None were free at the start, so these two
    // are the ones made above.
    EXPECT_EQ(SoundFloor::audioPool->CountInactive(), 2);
    EXPECT_EQ(StepSoundsUnder(Find("FloorA"), false), 1);
    EXPECT_EQ(StepSoundsUnder(Find("FloorB"), false), 1);

    // One creak at a time from now on reuses them.
    for (int i = 0; i < 3; ++i) {
        Find("Foot").transform().SetPosition({0, 5, 0});
        Run(2);
        Find("Foot").transform().SetPosition({0, 0, 0});
        // 30 frames are 0.6 s, long enough for the source to return before the next step. The
        // three rounds bring the plays from 2 to 5 without a new source.
        Run(30);
    }
    EXPECT_EQ(SoundFloor::audioPool->CountAll(), before + 2);
    EXPECT_EQ(PlaysOf("creak"), 5);
}

TEST_F(FloorCreak, ReloadedSceneNeverGetsSourcesOfTheEarlierVisit) {
    Load(TwoFloors);
    Find("Foot").transform().SetPosition({0, 0, 0});
    // 40 frames are 0.8 s, so the source is back in the pool before the scene is loaded again.
    Run(40);
    ASSERT_EQ(SoundFloor::audioPool->CountInactive(), 1);

    // The pooled sources hang under floors that go away with the old scene, while the static pool
    // lives on. It has to forget them, or the next creak would be handed a destroyed source.
    engine.LoadSceneNow(0);
    EXPECT_EQ(SoundFloor::audioPool->CountInactive(), 0);
    Find("Foot").transform().SetPosition({0, 0, 0});
    Run(2);
    EXPECT_EQ(StepSoundsUnder(Find("FloorA"), true), 1);
    EXPECT_EQ(PlaysOf("creak"), 2);
}

TEST(ObjectPoolRules, CreatesOnlyWhenEmptyWarnsOnDoubleReleaseAndNeedsCreate) {
    // The engine keeps its log lines so that the double release can be counted.
    platform::Engine engine({.headless = true, .keepLogLines = true});
    int next = 0;
    std::vector<std::string> calls;
    // Elements are numbered as they are made, and the callbacks write down each get and release in
    // order, so the list at the end shows which element was reused.
    noise::ObjectPool<int> pool([&] { return ++next; }, [&](int& e) { calls.push_back("get " + std::to_string(e)); },
                                [&](int& e) { calls.push_back("release " + std::to_string(e)); }, nullptr, 1);
    const int a = pool.Get();
    const int b = pool.Get();
    EXPECT_EQ(pool.CountAll(), 2);
    pool.Release(a);
    // The second release is refused with a log line: the inactive count stays at 1 and "release 1"
    // appears only once in the calls.
    pool.Release(a);
    EXPECT_EQ(engine.log().Count("元素已在池内!"), 1u);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.Get(), a);
    pool.Release(b);
    EXPECT_EQ(calls, (std::vector<std::string>{"get 1", "get 2", "release 1", "get 1", "release 2"}));

    try {
        // The pool cannot make elements without a create function, so the constructor throws, with
        // the argument's name as its text.
        noise::ObjectPool<int> broken(nullptr, nullptr, nullptr, nullptr, 5);
        FAIL() << "a pool without create was built";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "create");
    }
}
