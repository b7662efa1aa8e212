/*
 * Covers two props that are used by calling OnInteract: a lever that moves a barrier, and a teddy
 * bear that sets off a brief scare. PropWorld puts both in one scene with one-second clips and
 * runs a frame, after which the scare object is already hidden. The lever's effects are visible as
 * soon as the call returns, so its tests run no further frames. The bear's scare ends by itself
 * after a second, so those tests step time to either side of that moment.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ExtraWorld.h"
#include "extra/LeverInteract.h"
#include "extra/TeddyBearInteract.h"
#include "platform/animation/Animation.h"

namespace {

using extra_world::kDt;
using platform::Vector3;

// With automatic play off and a single clip, IsPlaying turns true for this name just when a prop
// has started it.
platform::Animation& Clips(platform::GameObject& o, const char* name) {
    auto& animation = o.AddComponent<platform::Animation>();
    animation.playAutomatically = false;
    animation.AddClip(platform::AnimationClip(name, 1));
    return animation;
}

// The defaults describe a single-use bear that is hidden, not destroyed, after its scare.
struct PropSetup {
    bool withBarrier = true;
    bool destroyAfterScare = false;
    bool repeats = false;
};

class PropWorld {
public:
    explicit PropWorld(PropSetup setup = {}) {
        world_.Load([&](platform::Scene& s) {
            auto& barrier = s.CreateObject("Barrier");
            Clips(barrier, "GrindMove");
            auto& leverObject = s.CreateObject("Lever");
            Clips(leverObject, "Spak");
            lever_ = &leverObject.AddComponent<extra::LeverInteract>();
            // The barrier and its clip stay in the scene either way; the flag decides whether the
            // lever knows of them.
            if (setup.withBarrier) lever_->barrierObject = &barrier;

            auto& scare = s.CreateObject("Scare");
            // A place away from the origin, so the repeat test can tell a restored position from a
            // default one.
            scare.transform().SetPosition({1, 0, 2});
            Clips(scare, "Jump");
            auto& teddyObject = s.CreateObject("Teddy");
            teddy_ = &teddyObject.AddComponent<extra::TeddyBearInteract>();
            teddy_->scareObject = &scare;
            teddy_->scareAnimationName = "Jump";
            teddy_->destroyAfterScare = setup.destroyAfterScare;
            teddy_->canInteractMultipleTimes = setup.repeats;
            for (platform::GameObject* o : s.AllObjects()) objects_[o->name()] = o;
        });
        world_.Frames(1, kDt);
    }

    extra::LeverInteract& lever() { return *lever_; }
    extra::TeddyBearInteract& teddy() { return *teddy_; }
    platform::GameObject& Find(const std::string& name) { return *objects_.at(name); }
    bool Logged(std::string_view text) { return world_.Logged(text); }
    void Seconds(float seconds) { world_.Frames(static_cast<int>(seconds / kDt + 0.5f), kDt); }

private:
    test_support::SceneFixture world_;
    extra::LeverInteract* lever_ = nullptr;
    extra::TeddyBearInteract* teddy_ = nullptr;
    std::map<std::string, platform::GameObject*> objects_;
};

// The fixture leaves the lever's settings alone, so this is its default behaviour: one pull, then
// a refusal until ResetLever is called.
TEST(LeverInteract, AOneTimeLeverPlaysBothClipsOnceAndThenRefuses) {
    PropWorld world;
    int pulls = 0;
    // The counter's address serves as the subscriber's identity, as the test has no object of its
    // own to give.
    world.lever().OnLeverPulled.Subscribe(&pulls, [&] { ++pulls; });
    ASSERT_TRUE(world.lever().CanInteract());
    world.lever().OnInteract();
    EXPECT_TRUE(world.Find("Lever").GetComponent<platform::Animation>()->IsPlaying("Spak"));
    EXPECT_TRUE(world.Find("Barrier").GetComponent<platform::Animation>()->IsPlaying("GrindMove"));
    EXPECT_TRUE(world.Logged("拉杆：已禁用，无法再次交互"));
    EXPECT_EQ(pulls, 1);
    EXPECT_FALSE(world.lever().CanInteract());
    world.lever().ResetLever();
    EXPECT_TRUE(world.lever().CanInteract());
}

TEST(LeverInteract, WithoutABarrierTheLeverStillMovesAndEachPullWarns) {
    PropWorld world({.withBarrier = false});
    // An unset barrier passes quietly through startup, since the message about a barrier object
    // lacking something needs an object to complain of. The warning comes with the pull.
    EXPECT_FALSE(world.Logged("栏杆物体上没有"));
    world.lever().OnInteract();
    EXPECT_TRUE(world.Find("Lever").GetComponent<platform::Animation>()->IsPlaying("Spak"));
    EXPECT_TRUE(world.Logged("拉杆：栏杆Animation组件未设置！"));
}

TEST(TeddyBearInteract, TheScareShowsForASecondThenGoesWithTheBear) {
    // Each way of ending gets a new world, because a bear that has been destroyed cannot be used
    // for the second pass.
    for (bool destroy : {false, true}) {
        PropWorld world({.destroyAfterScare = destroy});
        EXPECT_FALSE(world.Find("Scare").activeSelf());
        world.teddy().OnInteract();
        EXPECT_TRUE(world.Find("Scare").activeSelf());
        EXPECT_TRUE(world.Find("Scare").GetComponent<platform::Animation>()->IsPlaying("Jump"));
        EXPECT_FALSE(world.teddy().CanInteract());
        // At 0.9 s the bear is still there; the 0.2 s below pass the one-second mark, when the
        // scare and the bear go together.
        world.Seconds(0.9f);
        EXPECT_TRUE(world.Find("Teddy").activeSelf());
        world.Seconds(0.2f);
        EXPECT_FALSE(world.Find("Scare").activeSelf());
        // The pointer kept in objects_ is used here even after the bear was destroyed, so the
        // check relies on destroyed() still answering then.
        EXPECT_EQ(world.Find("Teddy").destroyed(), destroy);
        if (!destroy) {
            EXPECT_FALSE(world.Find("Teddy").activeSelf());
        }
        EXPECT_TRUE(world.Logged(destroy ? "泰迪熊：已销毁" : "泰迪熊：已隐藏"));
    }
}

TEST(TeddyBearInteract, ARepeatedScareStartsAtTheRecordedPlace) {
    PropWorld world({.repeats = true});
    world.teddy().OnInteract();
    // Moves the scare away as if the first showing had carried it off. The second use must put it
    // back at (1, 0, 2), the place recorded before this move.
    world.Find("Scare").transform().SetPosition({5, 5, 5});
    world.teddy().ResetTeddyBear();
    world.teddy().OnInteract();
    EXPECT_EQ(world.Find("Scare").transform().position(), (Vector3{1, 0, 2}));
}

// The reset comes at 0.5 s and hides the scare at once. The further second reaches 1.5 s, past the
// point where the first scare would have hidden the bear, so a bear still shown proves that the
// pending end was cancelled too.
TEST(TeddyBearInteract, AResetDuringTheScareCancelsItAndBringsTheBearBack) {
    PropWorld world;
    world.teddy().OnInteract();
    world.Seconds(0.5f);
    world.teddy().ResetTeddyBear();
    EXPECT_FALSE(world.Find("Scare").activeSelf());
    world.Seconds(1);
    EXPECT_TRUE(world.Find("Teddy").activeSelf());
    EXPECT_TRUE(world.teddy().CanInteract());
}

}  // namespace
