/*
 * Checks the animation player, the state animator and the look-at constraint by running a small
 * scene in fixed frames and reading back positions, rotations, weights and times. Most player
 * tests load BuildRig through Fixture, which fills the shared `rig` and `arm` pointers; the others
 * build a scene of their own. Clips move linearly between round numbers, so an expected pose can
 * be worked out from the number of frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/LookAtConstraint.h"
#include "platform/core/Time.h"
#include "support/SceneFixture.h"

namespace {

using platform::AnimationClip;
using platform::Vector3;
using platform::WrapMode;

// Sixty frames make one second, so the frame counts below turn into clip times by dividing by 60.
constexpr float kDt = 1.0f / 60;

struct Fixture : test_support::SceneFixture {
    explicit Fixture(std::function<void(platform::Scene&)> build) { Load(std::move(build)); }
    void Run(int frames) { Frames(frames, kDt); }
};

// Moves the object's "Arm" child along x from 0 to `to` over one second.
AnimationClip Slide(const char* name, float to, WrapMode mode) {
    // Two keys a second apart make x equal to `to` times the clip's time: "hold", which goes to 2,
    // stands at 1.5 after 0.75 s.
    AnimationClip c(name, 1.0f, mode);
    c.Position("Arm", 0, {0, 0, 0}).Position("Arm", 1, {to, 0, 0});
    return c;
}

// Both point into the scene loaded by the latest Fixture, so they must not be used once that
// fixture is gone. A test that loops over cases gets fresh ones with each new Fixture.
platform::Animation* rig = nullptr;
platform::Transform* arm = nullptr;

void BuildRig(platform::Scene& s) {
    auto& root = s.CreateObject("Rig");
    rig = &root.AddComponent<platform::Animation>();
    // Off, so that a test starts from rest and only the clips it asks for are playing.
    rig->playAutomatically = false;
    arm = &s.CreateObject("Arm", &root.transform()).transform();
    rig->AddClip(Slide("out", 1, WrapMode::Once));
    rig->AddClip(Slide("far", 10, WrapMode::Loop));
    rig->AddClip(Slide("hold", 2, WrapMode::ClampForever));
}

// Frames until IsPlaying(name) turns false, or -1 within `limit`.
int FramesUntilStopped(Fixture& f, const char* name, int limit) {
    // Counts from 1 and looks after the frame has run, so the result is the number of frames the
    // clip took.
    for (int i = 1; i <= limit; ++i) {
        f.Run(1);
        if (!rig->IsPlaying(name)) return i;
    }
    return -1;
}

TEST(AnimationPlayer, OnceClipStopsAfterLengthOverSpeedAndLoopNeverDoes) {
    // The expected count is 60 frames divided by the speed, as "out" lasts one second: speed 2
    // gives 30 and speed 0.5 gives 120. The looping and the clamped clip must both outlast the 300
    // frames allowed.
    struct Case {
        const char* clip;
        float speed;
        int expectedFrames;  // -1: still playing after 5 s
    } cases[] = {{"out", 1, 60}, {"out", 2, 30}, {"out", 0.5f, 120}, {"far", 1, -1}, {"hold", 1, -1}};
    for (const Case& c : cases) {
        Fixture f(BuildRig);
        ASSERT_TRUE(rig->Play(c.clip));
        (*rig)[c.clip]->speed = c.speed;
        int frames = FramesUntilStopped(f, c.clip, 300);
        if (c.expectedFrames < 0) {
            EXPECT_EQ(frames, -1) << c.clip;
        } else {
            // One frame either way, because adding up 1/60 in floats can cross the clip's end a
            // frame early or late.
            EXPECT_NEAR(frames, c.expectedFrames, 1) << c.clip << " at speed " << c.speed;
        }
        if (c.expectedFrames > 0) {
            EXPECT_FALSE(rig->IsPlaying());
        }
    }
}

TEST(AnimationPlayer, SamplesChildTracksAndWrapModesDecideTheEndPose) {
    Fixture f(BuildRig);
    rig->Play("out");
    f.Run(30);
    EXPECT_NEAR(arm->localPosition().x, 0.5f, 0.02f);
    // Seventy frames in all, ten past the end of the one-second clip.
    f.Run(40);
    EXPECT_NEAR(arm->localPosition().x, 1.0f, 1e-4f) << "a once clip leaves its last pose";

    rig->Play("hold");
    // Three times the clip's length, so the pose and IsPlaying are both read well after the last
    // key.
    f.Run(180);
    EXPECT_NEAR(arm->localPosition().x, 2.0f, 1e-4f) << "clamp keeps the last pose";
    EXPECT_TRUE(rig->IsPlaying("hold"));

    rig->Play("far");
    f.Run(90);  // 1.5 s into a 1 s loop
    // 1.5 s wraps to 0.5 s, and half of 10 is 5. A frame moves the arm by about 0.17, so the
    // tolerance lets it be one frame out.
    EXPECT_NEAR(arm->localPosition().x, 5.0f, 0.2f);
}

TEST(AnimationPlayer, TimeAndSpeedCanBeSetPerClip) {
    Fixture f(BuildRig);
    rig->Play("hold");
    (*rig)["hold"]->time = 0.75f;
    (*rig)["hold"]->speed = 0;
    // At speed 0 the time set by hand must stay put: 0.75 of the way to 2 is 1.5.
    f.Run(10);
    EXPECT_NEAR(arm->localPosition().x, 1.5f, 1e-4f);
    (*rig)["hold"]->speed = -1;
    // Half a second backwards takes the time from 0.75 to 0.25, which puts the arm at 0.5.
    f.Run(30);
    EXPECT_NEAR(arm->localPosition().x, 0.5f, 0.02f);
}

TEST(AnimationPlayer, CrossFadeMovesTheWeightsOverTheFadeTime) {
    Fixture f(BuildRig);
    rig->Play("hold");
    rig->CrossFade("far", 0.5f);
    f.Run(15);  // halfway
    // A frame shifts the weights by 1/30, about 0.033, so 0.05 allows for one frame's difference
    // in when the fade begins.
    EXPECT_NEAR((*rig)["hold"]->weight, 0.5f, 0.05f);
    EXPECT_NEAR((*rig)["far"]->weight, 0.5f, 0.05f);
    EXPECT_TRUE(rig->IsPlaying("hold"));
    // Both clips are at 0.25 s: hold at x 0.5, far at x 2.5; the blend lies between.
    EXPECT_NEAR(arm->localPosition().x, 1.5f, 0.15f);
    // Makes 31 frames for a fade of 30, one to spare for rounding.
    f.Run(16);
    EXPECT_FLOAT_EQ((*rig)["far"]->weight, 1);
    EXPECT_FALSE(rig->IsPlaying("hold")) << "the faded-out clip stops";
    EXPECT_TRUE(rig->IsPlaying("far"));
}

TEST(AnimationPlayer, CrossFadeToThePlayingClipDoesNotRestartIt) {
    Fixture f(BuildRig);
    rig->CrossFade("far", 0.2f);
    // The fade of 12 frames is over by now and the clip stands near 0.5 s, far enough from its end
    // that one more frame cannot wrap it. A restart would drop the time to about 0.02 and fail the
    // comparison.
    f.Run(30);
    float before = (*rig)["far"]->time;
    rig->CrossFade("far", 0.2f);
    rig->Play("far");
    f.Run(1);
    EXPECT_GT((*rig)["far"]->time, before);
}

// The hunter asks for her walk every frame she moves: asking again for the
// clip a fade is heading to keeps that fade, so the other clip still fades
// out on time and stops being sampled.
TEST(AnimationPlayer, CrossFadeAskedForEveryFrameEndsAfterTheFadeTime) {
    struct Case {
        const char* firstTarget;  // asked for in the first 6 frames
        const char* target;       // asked for in the rest of the second
        const char* fadedOut;
        // The fade lasts 0.3 s, or 18 frames. In the first case "hold" is faded out from the start
        // and stops at 18; in the second the target changes after 6 frames, and "far" stops 18
        // frames later, at 24.
        int stopsAtFrame;
    } cases[] = {{"far", "far", "hold", 18}, {"far", "hold", "far", 24}};
    for (const Case& c : cases) {
        Fixture f(BuildRig);
        rig->Play("hold");
        int stopped = -1;
        for (int frame = 1; frame <= 60; ++frame) {
            rig->CrossFade(frame <= 6 ? c.firstTarget : c.target, 0.3f);
            f.Run(1);
            // Keeps the first frame on which the clip was found stopped; later frames leave it
            // alone.
            if (stopped < 0 && !rig->IsPlaying(c.fadedOut)) stopped = frame;
        }
        EXPECT_NEAR(stopped, c.stopsAtFrame, 1) << c.fadedOut << " fading out under " << c.target;
        for (const std::string& name : rig->clipNames())
            EXPECT_EQ(rig->IsPlaying(name), name == c.target) << name;
        EXPECT_FLOAT_EQ((*rig)[c.target]->weight, 1);
    }
}

TEST(AnimationPlayer, MissingClipPlaysNothingAndWarns) {
    Fixture f(BuildRig);
    // Something must already be playing, to show that the failed requests below do not disturb it.
    rig->Play("hold");
    EXPECT_FALSE(rig->Play("nope"));
    rig->CrossFade("nope", 0.3f);
    EXPECT_EQ(rig->GetState("nope"), nullptr);
    EXPECT_EQ(rig->GetClip("nope"), nullptr);
    EXPECT_TRUE(rig->IsPlaying("hold")) << "a failed play leaves the current clip alone";
    EXPECT_TRUE(f.engine.log().Contains("'nope'"));
}

TEST(AnimationPlayer, StopAllEndsEveryClipAndRewinds) {
    Fixture f(BuildRig);
    rig->Play("far");
    rig->CrossFade("hold", 1);
    // Ten frames into a fade of sixty, so both clips are still running when Stop is called without
    // a name.
    f.Run(10);
    rig->Stop();
    EXPECT_FALSE(rig->IsPlaying());
    EXPECT_EQ((*rig)["far"]->time, 0);
    EXPECT_FALSE((*rig)["far"]->enabled);
}

TEST(AnimationPlayer, DefaultClipPlaysAutomaticallyWhenEnabled) {
    Fixture f([](platform::Scene& s) {
        auto& o = s.CreateObject("Door");
        auto& a = o.AddComponent<platform::Animation>();
        a.AddClip(AnimationClip("swing", 0.5f, WrapMode::Once).EulerRotation("", 0, {0, 0, 0}).EulerRotation("", 0.5f, {0, 90, 0}));
        a.AddClip(AnimationClip("other", 1));
        // Added after the clips: the first clip is the default.
        EXPECT_EQ(a.clip->name, "swing");
    });
    auto& door = f.Find("Door");
    EXPECT_TRUE(door.GetComponent<platform::Animation>()->IsPlaying("swing"));
    // The swing takes 30 frames; the extra ten show that the door stays at its last angle.
    f.Run(40);
    EXPECT_NEAR(door.transform().eulerAngles().y, 90, 0.1f);
    EXPECT_EQ(door.GetComponent<platform::Animation>()->clipNames(), (std::vector<std::string>{"swing", "other"}));
}

TEST(AnimationPlayer, ActiveTrackSwitchesAChildAndPausesWithGameTime) {
    Fixture f([](platform::Scene& s) {
        auto& o = s.CreateObject("Scare");
        s.CreateObject("Face", &o.transform());
        auto& a = o.AddComponent<platform::Animation>();
        a.playAutomatically = false;
        a.AddClip(AnimationClip("pop", 1).Active("Face", 0, false).Active("Face", 0.5f, true));
    });
    auto& a = *f.Find("Scare").GetComponent<platform::Animation>();
    platform::GameObject& face = f.Find("Scare").transform().Find("Face")->gameObject();
    a.Play("pop");
    // Ten frames is 0.17 s, before the face's key at 0.5 s.
    f.Run(10);
    EXPECT_FALSE(face.activeSelf());
    platform::Time::SetTimeScale(0);
    // If these sixty frames counted, the clip would be past 0.5 s and the face would be on.
    f.Run(60);
    EXPECT_FALSE(face.activeSelf()) << "no game time passes while paused";
    platform::Time::SetTimeScale(1);
    // Ten frames before the pause and thirty after it make 0.67 s of game time, past the key.
    f.Run(30);
    EXPECT_TRUE(face.activeSelf());
}

TEST(StateAnimator, PlaysNamedStatesAndAnswersHasState) {
    Fixture f([](platform::Scene& s) {
        auto& bell = s.CreateObject("Bell");
        auto& anim = bell.AddComponent<platform::Animator>();
        anim.AddState("Klocka", AnimationClip("swing", 0.4f).EulerRotation("", 0, {0, 0, 0}).EulerRotation("", 0.2f, {0, 0, 30}).EulerRotation("", 0.4f, {0, 0, 0}));
    });
    auto& bell = f.Find("Bell");
    auto& anim = *bell.GetComponent<platform::Animator>();
    EXPECT_TRUE(anim.HasState("Klocka"));
    // State names are matched by case, and by the name given to AddState, not by the clip's own
    // name, "swing".
    EXPECT_FALSE(anim.HasState("klocka"));
    anim.Play("Missing");
    EXPECT_EQ(anim.currentState(), "");
    anim.Play("Klocka");
    // Twelve frames is 0.2 s, the top of the swing. A frame turns the bell by 2.5 degrees, so a
    // tolerance of 1 does not forgive being a frame out.
    f.Run(12);
    EXPECT_NEAR(bell.transform().eulerAngles().z, 30, 1);
    // Brings the swing to 42 frames, well past its 24, so the next Play has to begin from the
    // start to reach 30 degrees again.
    f.Run(30);
    anim.Play("Klocka");  // a finished swing starts again
    f.Run(12);
    EXPECT_NEAR(bell.transform().eulerAngles().z, 30, 1);
}

TEST(LookAt, AimsWithFullWeightBlendsWithPartialAndDoesNothingInactive) {
    platform::LookAtConstraint* head = nullptr;
    platform::Transform* target = nullptr;
    // The scene is built inside the constructor, so `head` and `target` are set by the time it
    // returns.
    Fixture f([&](platform::Scene& s) {
        auto& h = s.CreateObject("Head");
        head = &h.AddComponent<platform::LookAtConstraint>();
        target = &s.CreateObject("Target").transform();
        target->SetPosition({10, 0, 0});
        head->sources.push_back({target, 1});
    });
    auto& t = head->transform();
    f.Run(1);
    EXPECT_NEAR(t.forward().z, 1, 1e-4f) << "inactive: untouched";

    head->constraintActive = true;
    f.Run(1);
    EXPECT_NEAR(t.forward().x, 1, 1e-3f);

    head->weight = 0.5f;
    // Full weight would turn the head to 90 degrees, so half gives 45. Blending from the last
    // frame's rotation instead would bring it closer to 90 with each of the three frames.
    f.Run(3);
    EXPECT_NEAR(t.eulerAngles().y, 45, 0.5f) << "half weight halfway from the rest rotation, not creeping";

    // Two sources: the weighted mean of their positions.
    head->weight = 1;
    auto* second = &f.engine.scene().CreateObject("Second").transform();
    second->SetPosition({0, 0, 10});
    head->sources.push_back({second, 1});
    // Equal weights on (10, 0, 0) and (0, 0, 10) aim at (5, 0, 5), which is 45 degrees from
    // straight ahead.
    f.Run(1);
    EXPECT_NEAR(t.eulerAngles().y, 45, 0.5f);
}

}  // namespace
