/*
 * Checks coroutine sequences and delayed calls of a behaviour against a fixed step of 1/60 s.
 * Routines write to a shared list of steps, and the tests run a known number of frames and compare
 * that list. A routine runs up to its first wait inside StartCoroutine, so each expected count
 * includes one step made before any frame. Sequences end when their object goes inactive, whereas
 * delayed calls go on until the object is destroyed.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/core/Time.h"

using platform::GameObject;
using platform::Routine;
using platform::RoutineHandle;
using platform::Scene;

namespace {

// Supplies the routines under test; they all log to steps, so the order of entries shows how their
// steps interleave.
class Sequencer : public platform::Behaviour {
public:
    std::vector<std::string> steps;

    Routine Timed(float seconds) {
        steps.push_back("begin");
        co_await platform::WaitForSeconds(seconds);
        // The frame number in the entry lets a test check the exact frame in which the wait ended.
        steps.push_back("end@" + std::to_string(platform::Time::frameCount()));
    }
    Routine Ticker() {
        for (;;) {
            steps.push_back("tick");
            co_await platform::NextFrame();
        }
    }
    // The suspended routine keeps the reference, not a copy, so the flag has to outlive the wait.
    Routine Until(bool& flag) {
        co_await platform::WaitUntil([&flag] { return flag; });
        steps.push_back("flag");
    }
    // Stops itself while it is running: the step under way must still reach its co_await, so its
    // coroutine frame cannot be destroyed inside StopAllCoroutines.
    Routine StopsItself() {
        steps.push_back("one");
        StopAllCoroutines();
        co_await platform::NextFrame();
        steps.push_back("never");
    }
    int Count(const std::string& s) const { return static_cast<int>(std::count(steps.begin(), steps.end(), s)); }
};

// seq points to a component owned by the scene, so it is good only until its object is destroyed.
struct RoutineFixture : CoreFixture {
    Sequencer* seq = nullptr;
    RoutineFixture() {
        Load([this](Scene& s) { seq = &s.CreateObject("Seq").AddComponent<Sequencer>(); });
    }
};

}  // namespace

TEST(TimedSequences, FirstStepRunsInsideStartAndWaitsUseGameTime) {
    RoutineFixture f;
    f.Frames(1);  // frame 1
    f.seq->StartCoroutine(f.seq->Timed(0.5f));
    ASSERT_EQ(f.seq->steps.size(), 1u);
    EXPECT_EQ(f.seq->steps[0], "begin");
    f.Frames(29);  // frames 2..30: 0.483 s after the start
    EXPECT_EQ(f.seq->steps.size(), 1u);
    f.Frames(1);  // frame 31: exactly 0.5 s
    ASSERT_EQ(f.seq->steps.size(), 2u);
    EXPECT_EQ(f.seq->steps[1], "end@31");
}

// Waiting for seconds counts scaled time, while NextFrame counts frames and goes on at scale 0.
TEST(TimedSequences, TimeScaleZeroHoldsWaitsButNotFrameSteps) {
    RoutineFixture f;
    f.seq->StartCoroutine(f.seq->Timed(0.1f));
    f.seq->StartCoroutine(f.seq->Ticker());
    platform::Time::SetTimeScale(0);
    f.Frames(60);
    EXPECT_EQ(f.seq->steps.size(), 62u);  // begin, 61 ticks, no end
    EXPECT_EQ(f.seq->Count("tick"), 61);
    platform::Time::SetTimeScale(1);
    // 5 frames are 0.083 s, short of the 0.1 s wait, so the 60 frames at scale 0 added nothing.
    f.Frames(5);
    EXPECT_EQ(std::count_if(f.seq->steps.begin(), f.seq->steps.end(),
                            [](const std::string& s) { return s.rfind("end@", 0) == 0; }),
              0);
    f.Frames(2);  // 0.1 s of game time after the scale came back
    EXPECT_EQ(std::count_if(f.seq->steps.begin(), f.seq->steps.end(),
                            [](const std::string& s) { return s.rfind("end@", 0) == 0; }),
              1);
}

// Stopping by handle leaves the other routine running, and StopAllCoroutines ends both tickers
// started after it.
TEST(TimedSequences, StopByHandleAndStopAll) {
    RoutineFixture f;
    RoutineHandle a = f.seq->StartCoroutine(f.seq->Ticker());
    f.seq->StartCoroutine(f.seq->Timed(0.05f));
    f.Frames(1);
    f.seq->StopCoroutine(a);
    f.Frames(5);
    // One tick at the start and one in the frame before the stop.
    EXPECT_EQ(f.seq->Count("tick"), 2);
    EXPECT_EQ(f.scene().runningRoutineCount(), 0u);  // the timed one has ended by now
    f.seq->StartCoroutine(f.seq->Ticker());
    f.seq->StartCoroutine(f.seq->Ticker());
    f.seq->StopAllCoroutines();
    f.Frames(3);
    // Each of the two new tickers made its first tick inside StartCoroutine, which brings 2 to 4;
    // no frame adds more.
    EXPECT_EQ(f.seq->Count("tick"), 4);
}

TEST(TimedSequences, ASequenceThatStopsItselfFinishesOnlyItsCurrentStep) {
    RoutineFixture f;
    f.seq->StartCoroutine(f.seq->StopsItself());
    f.Frames(3);
    EXPECT_EQ(f.seq->Count("one"), 1);
    EXPECT_EQ(f.seq->Count("never"), 0);
}

// Disabling the behaviour does not pause its routines, but deactivating the object ends them for
// good: activating it again leaves the count at 4.
TEST(TimedSequences, KeepRunningWhileDisabledAndEndWhenTheObjectGoesInactive) {
    RoutineFixture f;
    bool flag = false;
    f.seq->StartCoroutine(f.seq->Ticker());
    f.seq->StartCoroutine(f.seq->Until(flag));
    f.seq->SetEnabled(false);
    f.Frames(2);
    EXPECT_EQ(f.seq->Count("tick"), 3);
    flag = true;
    f.Frames(1);
    EXPECT_EQ(f.seq->Count("flag"), 1);
    f.seq->gameObject().SetActive(false);
    f.Frames(3);
    EXPECT_EQ(f.seq->Count("tick"), 4);
    f.seq->gameObject().SetActive(true);
    f.Frames(3);
    EXPECT_EQ(f.seq->Count("tick"), 4);
    // An empty Routine has nothing to run, and the handle returned for it tests false.
    EXPECT_FALSE(f.seq->StartCoroutine(Routine{}));
}

// 29 frames are 0.483 s and the 30th reaches 0.5 s. The name is used to ask whether the call is
// pending, and it is free again once the call has run.
TEST(DelayedCalls, RunOnceAfterTheirTimeEvenWhenDisabledOrInactive) {
    RoutineFixture f;
    int calls = 0;
    f.seq->Invoke("UnlockInteraction", 0.5f, [&] { ++calls; });
    EXPECT_TRUE(f.seq->IsInvoking("UnlockInteraction"));
    EXPECT_FALSE(f.seq->IsInvoking("HideLockMessage"));
    f.seq->SetEnabled(false);
    f.seq->gameObject().SetActive(false);
    f.Frames(29);
    EXPECT_EQ(calls, 0);
    f.Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(f.seq->IsInvoking("UnlockInteraction"));
    f.Frames(30);
    EXPECT_EQ(calls, 1);
}

// The object goes at the end of the first frame, well before the 6 frames that 0.1 s takes, and
// its pending call goes with it.
TEST(DelayedCalls, AreDroppedWithTheirObject) {
    RoutineFixture f;
    int calls = 0;
    f.seq->Invoke("AutoDestroy", 0.1f, [&] { ++calls; });
    f.scene().Destroy(f.seq->gameObject());
    f.Frames(20);
    EXPECT_EQ(calls, 0);
}
