/*
 * Checks key names, keyboard, mouse, axis and touch input by running whole engine frames. Each
 * Input test builds its own rig, feeds events through the Input& handed to Frame's callback, and
 * reads the outcome through Input's static functions once the frame has returned. Edges, smoothed
 * axes and touch phases advance frame by frame, so the way events are split between Frame calls is
 * part of what a test says: joining two calls changes the expected values. Key names are checked
 * on their own, without an engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Key.h"

using platform::Input;
using platform::Key;
using platform::Touch;
using platform::Vector2;

namespace {

// One frame at 60 Hz. An axis moving 3 units a second changes by 3 / 60 = 0.05 in it, which is the
// step the axis tests expect.
constexpr float kDt = 1.0f / 60;

// Runs whole engine frames so the facades and the frame's input phase are the real ones.
struct InputRig {
    // The log keeps its lines because the unknown-axis test counts a warning after its reads.
    platform::Engine engine{{.headless = true, .seed = 1, .settingsPath = "", .keepLogLines = true}};
    void Frame(const std::function<void(Input&)>& events = {}) {
        // Events go in from inside RunFrame, so the same frame turns them into state and a test
        // can read the result as soon as Frame returns.
        engine.RunFrame(kDt, [&](Input& in) {
            // Calling an empty std::function throws, and Frame() without an argument passes one to
            // mean a frame with no events.
            if (events) events(in);
        });
    }
};

}  // namespace

// Lookup ignores case and knows short forms ("1" for Alpha1, "Up" for UpArrow), but does not trim:
// "E " is no key. An unknown name gives nullopt, not some default key.
TEST(KeyNames, ScriptNamesAndAliasesResolveAndEveryKeyNameRoundTrips) {
    struct Case {
        const char* name;
        std::optional<Key> key;
    };
    const Case cases[] = {{"E", Key::E},         {"e", Key::E},          {"1", Key::Alpha1},
                          {"Alpha1", Key::Alpha1}, {"Up", Key::UpArrow},  {"UpArrow", Key::UpArrow},
                          {"F3", Key::F3},       {"F12", Key::F12},      {"space", Key::Space},
                          {"Escape", Key::Escape}, {"Foo", std::nullopt}, {"", std::nullopt},
                          {"F13", std::nullopt}, {"E ", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(platform::KeyFromName(c.name), c.key) << c.name;
    // Walks the enum by number, so it relies on the keys running without gaps from 0 up to Count.
    // A key added without a name of its own fails here.
    for (int i = 0; i < static_cast<int>(Key::Count); ++i)
        EXPECT_EQ(platform::KeyFromName(platform::KeyName(static_cast<Key>(i))), static_cast<Key>(i)) << i;
}

// Down and up are true just in the frame of the change, while held follows the state at the end of
// the frame. A press and release within one frame therefore shows both edges with held false, so a
// quick tap is not lost.
TEST(Input, KeyEdgesLastExactlyOneFrame) {
    InputRig rig;
    struct Expect {
        bool down, held, up;
    };
    auto check = [](const char* when, Expect e) {
        EXPECT_EQ(Input::GetKeyDown(Key::E), e.down) << when;
        EXPECT_EQ(Input::GetKey(Key::E), e.held) << when;
        EXPECT_EQ(Input::GetKeyUp(Key::E), e.up) << when;
    };
    rig.Frame([](Input& in) { in.SetKey(Key::E, true); });
    check("pressed", {true, true, false});
    rig.Frame([](Input& in) { in.SetKey(Key::E, true); });  // key repeat is not a new press
    check("held", {false, true, false});
    rig.Frame([](Input& in) { in.SetKey(Key::E, false); });
    check("released", {false, false, true});
    rig.Frame();
    check("after", {false, false, false});
    rig.Frame([](Input& in) {
        in.SetKey(Key::E, true);
        in.SetKey(Key::E, false);
    });
    check("pressed and released in one frame", {true, false, true});
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

// The smoothed axis walks towards the raw value by 0.05 a frame. Only a change to the opposite
// direction jumps to zero first; letting go walks back from where the axis stood.
TEST(Input, KeyboardAxesSmoothAtThreeUnitsPerSecondAndSnapOnReversal) {
    InputRig rig;
    rig.Frame([](Input& in) { in.SetKey(Key::D, true); });
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 3 * kDt, 1e-6);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    // With the first frame this makes 26 steps of 0.05, or 1.3, so the exact 1 shows the clamp.
    for (int i = 0; i < 25; ++i) rig.Frame();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1) << "clamped at the raw value";

    // Both changes belong in one frame: the raw value goes straight from 1 to -1, and the smoothed
    // one from 1 to 0 and then one step to -0.05. Without the snap it would read 0.95.
    rig.Frame([](Input& in) {
        in.SetKey(Key::D, false);
        in.SetKey(Key::LeftArrow, true);
    });
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3 * kDt, 1e-6) << "reversing starts from zero";
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    for (int i = 0; i < 25; ++i) rig.Frame();
    rig.Frame([](Input& in) { in.SetKey(Key::LeftArrow, false); });
    // No direction is held, so there is no snap: -1 + 0.05 = -0.95, although the raw value is 0 at
    // once.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -1 + 3 * kDt, 1e-6) << "letting go falls back gradually";
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);

    // W and DownArrow belong to the same axis from different key pairs, so letters and arrows have
    // to be summed together for them to cancel.
    rig.Frame([](Input& in) {
        in.SetKey(Key::W, true);
        in.SetKey(Key::DownArrow, true);
    });
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0) << "opposite keys cancel";
    rig.Frame([](Input& in) { in.SetKey(Key::DownArrow, false); });
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
    EXPECT_GT(Input::GetAxis("Vertical"), 0);
}

// Movements within a frame add up, here 1.5 + 0.5 = 2, and the sum starts again from zero in the
// next frame. Mouse axes are not smoothed, so a frame without movement reads exactly 0.
TEST(Input, MouseAxesAreTheMovementOfTheFrameOnly) {
    InputRig rig;
    rig.Frame([](Input& in) {
        in.AddMouseDelta({1.5f, -0.5f});
        in.AddMouseDelta({0.5f, 0});
    });
    EXPECT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    EXPECT_EQ(Input::GetAxisRaw("Mouse Y"), -0.5f);
    rig.Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0);
}

// An override replaces the device's value over any number of frames, but the keys are still
// tracked beneath it. That is why A, pressed while the override is on and never released, counts
// as soon as the override is cleared.
TEST(Input, AxisOverrideHoldsUntilClearedAndIgnoresTheKeys) {
    InputRig rig;
    rig.Frame([](Input& in) {
        in.SetAxisOverride("Mouse X", 2);
        in.SetAxisOverride("Horizontal", 4);
        in.SetKey(Key::A, true);
    });
    // The movement of 9 has to be ignored, not added to the 2, and must not turn up later when the
    // override is cleared.
    for (int i = 0; i < 3; ++i) rig.Frame([](Input& in) { in.AddMouseDelta({9, 0}); });
    EXPECT_EQ(Input::GetAxis("Mouse X"), 2);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 1) << "kept inside [-1, 1]";
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1);
    rig.Frame([](Input& in) {
        in.ClearAxisOverride("Horizontal");
        in.ClearAxisOverride("Mouse X");
    });
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
    // The override left the smoothed value at 1 and A pulls the other way, so the reversal rule
    // gives 0 - 0.05.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -3 * kDt, 1e-6) << "the held A takes over, snapping past zero";
}

// Scripts may read an axis every frame, so the warning is given once for a name: two reads through
// two different functions leave one line in the log.
TEST(Input, UnknownAxisReadsZeroWithOneWarning) {
    InputRig rig;
    rig.Frame();
    EXPECT_EQ(Input::GetAxis("Jump"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
    EXPECT_EQ(rig.engine.log().Count("unknown axis 'Jump'"), 1u);
}

// Buttons 0, 1 and 2 are tracked. Setting 3 or -1 has to be ignored and reading them gives false,
// so an odd button number from a device never indexes outside the button state.
TEST(Input, MouseButtonsHaveEdgesAndOutOfRangeButtonsReadFalse) {
    InputRig rig;
    rig.Frame([](Input& in) {
        in.SetMouseButton(0, true);
        in.SetMouseButton(2, true);
        in.SetMouseButton(3, true);
        in.SetMouseButton(-1, true);
        in.SetMousePosition({320, 40});
    });
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(2));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(3));
    EXPECT_FALSE(Input::GetMouseButtonDown(-1));
    EXPECT_EQ(Input::mousePosition(), Vector2(320, 40));
    rig.Frame([](Input& in) { in.SetMouseButton(0, false); });
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButton(2));
    EXPECT_EQ(Input::mousePosition(), Vector2(320, 40)) << "the pointer stays where it was";
}

// A touch is Began in its first frame, then Moved or Stationary, then Ended for one frame before
// it leaves the list. Each finger id goes through these phases independently of the others.
TEST(Input, TouchesGoThroughTheirPhasesByFingerId) {
    InputRig rig;
    // Returns nullopt when the finger has no touch, so a removed touch can be told from one that
    // is in some phase.
    auto phaseOf = [](int id) -> std::optional<Touch::Phase> {
        for (const Touch& t : Input::touches())
            if (t.fingerId == id) return t.phase;
        return std::nullopt;
    };
    rig.Frame([](Input& in) { in.TouchDown(3, {10, 10}); });
    EXPECT_EQ(phaseOf(3), Touch::Phase::Began);
    rig.Frame([](Input& in) { in.TouchDown(7, {100, 50}); });
    EXPECT_EQ(phaseOf(3), Touch::Phase::Stationary);
    EXPECT_EQ(phaseOf(7), Touch::Phase::Began);
    EXPECT_EQ(Input::touchCount(), 2);
    rig.Frame([](Input& in) {
        in.TouchMove(3, {15, 12});
        in.TouchMove(3, {20, 14});
        in.TouchMove(99, {0, 0});  // no such finger: ignored
    });
    ASSERT_EQ(phaseOf(3), Touch::Phase::Moved);
    EXPECT_EQ(Input::touches()[0].position, Vector2(20, 14));
    // The delta covers the whole frame, from (10, 10) to (20, 14). Taking the last move alone
    // would give (5, 2).
    EXPECT_EQ(Input::touches()[0].deltaPosition, Vector2(10, 4));
    rig.Frame([](Input& in) { in.TouchUp(3, {21, 14}); });
    EXPECT_EQ(phaseOf(3), Touch::Phase::Ended);
    EXPECT_EQ(phaseOf(7), Touch::Phase::Stationary);
    rig.Frame();
    EXPECT_EQ(phaseOf(3), std::nullopt) << "removed the frame after it ended";
    EXPECT_EQ(Input::touchCount(), 1);
}

// A tap shorter than a frame is spread over two frames, so code that waits for Began and code that
// waits for Ended both see it. The lift is held back but its position (6, 5) is kept for the Ended
// frame.
TEST(Input, TouchLiftedInTheFrameItBeganIsSeenBeganThenEnded) {
    InputRig rig;
    rig.Frame([](Input& in) {
        in.TouchDown(1, {5, 5});
        in.TouchUp(1, {6, 5});
    });
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Began);
    rig.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Ended);
    EXPECT_EQ(Input::touches()[0].position, Vector2(6, 5));
    rig.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Letting go goes through the normal release path: the up edges are reported and the touch stays
// for one frame as Ended, so listeners can finish what they began.
TEST(Input, ReleaseAllLetsGoOfEverythingWithUpEdges) {
    InputRig rig;
    rig.Frame([](Input& in) {
        in.SetKey(Key::W, true);
        in.SetMouseButton(1, true);
        in.TouchDown(0, {1, 1});
    });
    rig.Frame([](Input& in) { in.ReleaseAll(); });
    EXPECT_TRUE(Input::GetKeyUp(Key::W));
    EXPECT_FALSE(Input::GetKey(Key::W));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::touches()[0].phase, Touch::Phase::Ended);
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), 0);
}

// Extreme device values are limited on the way in, since one infinity or NaN would spread into
// every position or angle computed from it. NaN becomes 0 and the rest is cut to a finite range
// that keeps its sign.
TEST(Input, LookAndPointerInputBeyondAnyDeviceIsHeldFiniteAndBounded) {
    InputRig rig;
    constexpr float kHuge = 3e38f;
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    rig.Frame([&](Input& in) {
        in.AddMouseDelta({kHuge, -kHuge});
        // 3e38 + 3e38 passes the largest float, about 3.4e38, so limiting each delta is not enough
        // unless the sum stays bounded too.
        in.AddMouseDelta({kHuge, -kHuge});  // the sum of two would overflow
        in.SetMousePosition({inf, nan});
        in.TouchDown(1, {-inf, kHuge});
    });
    const float x = Input::GetAxis("Mouse X"), y = Input::GetAxis("Mouse Y");
    EXPECT_GT(x, 100);
    EXPECT_LT(y, -100);
    EXPECT_TRUE(std::isfinite(x * 1e30f)) << "a sensitivity times the movement stays finite";
    EXPECT_TRUE(std::isfinite(y * 1e30f));
    EXPECT_TRUE(Input::mousePosition().finite());
    EXPECT_EQ(Input::mousePosition().y, 0) << "NaN reads as nothing";
    ASSERT_EQ(Input::touchCount(), 1);
    // The touch began at the far side, so the difference of the two limited positions has to stay
    // finite as well.
    rig.Frame([&](Input& in) { in.TouchMove(1, {inf, -inf}); });
    EXPECT_TRUE(Input::touches()[0].position.finite());
    EXPECT_TRUE(Input::touches()[0].deltaPosition.finite());

    // low and high bound what the override may read as. Vertical must be exactly -1 in the very
    // frame it is set, which shows that an override skips the smoothing; a smoothed step would
    // read -0.05. An ordinary value such as 3.5 passes unchanged.
    struct Case {
        const char* axis;
        float value;
        float low, high;
    } cases[] = {{"Mouse X", kHuge, 100, 1e4f},  {"Mouse X", -inf, -1e4f, -100}, {"Mouse Y", nan, 0, 0},
                 {"Horizontal", nan, 0, 0},      {"Vertical", -kHuge, -1, -1},   {"Mouse Y", 3.5f, 3.5f, 3.5f}};
    for (const Case& c : cases) {
        rig.Frame([&](Input& in) { in.SetAxisOverride(c.axis, c.value); });
        EXPECT_GE(Input::GetAxis(c.axis), c.low) << c.axis << " " << c.value;
        EXPECT_LE(Input::GetAxis(c.axis), c.high) << c.axis << " " << c.value;
        rig.Frame([&](Input& in) { in.ClearAxisOverride(c.axis); });
    }
}

// Looks fingers up by id among 3000 touches while some move, lift and come down again, checking
// that the lookup and the list order still agree after touches are replaced and removed.
TEST(Input, ManyFingersKeepTheirOwnTouchesInTheOrderTheyCameDown) {
    InputRig rig;
    constexpr int kFingers = 3000;
    // Ids alternate in sign and are far apart: 3, -7922, 15841 and so on up to about 23.7 million,
    // which still fits an int. They are distinct, and none is 4, which the test uses as an unknown
    // finger.
    auto idOf = [](int i) { return (i % 2 ? -1 : 1) * (i * 7919 + 3); };  // scattered, negative too
    // Each finger gets its own spot in rows of 1280, so i = 2999 is at (439, 2). The dy values
    // used later, 5 and 9, lie beyond the three rows, so a moved touch cannot be mistaken for
    // another finger's start.
    auto at = [](int i, float dy = 0) {
        return Vector2(static_cast<float>(i % 1280), static_cast<float>(i / 1280) + dy);
    };
    rig.Frame([&](Input& in) {
        for (int i = 0; i < kFingers; ++i) in.TouchDown(idOf(i), at(i));
    });
    ASSERT_EQ(Input::touchCount(), kFingers);
    for (int i = 0; i < kFingers; ++i) {
        ASSERT_EQ(Input::touches()[i].fingerId, idOf(i));
        const Touch* t = Input::GetTouchByFinger(idOf(i));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->position, at(i));
        EXPECT_EQ(t->phase, Touch::Phase::Began);
    }
    EXPECT_EQ(Input::GetTouchByFinger(4), nullptr);

    // Every third finger lifts; of those, every other one comes straight down again in the same frame.
    rig.Frame([&](Input& in) {
        for (int i = 0; i < kFingers; ++i) {
            if (i % 3 == 1) in.TouchMove(idOf(i), at(i, 5));
            if (i % 3 == 2) in.TouchUp(idOf(i), at(i));
        }
        // i = 2, 8, 14 and so on are among the fingers lifted just above. The lift has to come
        // first, since the new touch is meant to replace an ended one.
        for (int i = 2; i < kFingers; i += 6) in.TouchDown(idOf(i), at(i, 9));
    });
    // Both come to 500 of the 3000: i % 6 == 2 came down again and i % 6 == 5 stayed up.
    int again = 0, ended = 0;
    for (int i = 0; i < kFingers; ++i) {
        again += i % 6 == 2;
        ended += i % 6 == 5;
    }
    ASSERT_EQ(Input::touchCount(), kFingers) << "a finger down again replaces its ended touch";
    for (int i = 0; i < kFingers; ++i) {
        const Touch* t = Input::GetTouchByFinger(idOf(i));
        ASSERT_NE(t, nullptr) << i;
        const auto phase = i % 3 == 0 ? Touch::Phase::Stationary
                         : i % 3 == 1 ? Touch::Phase::Moved
                         : i % 6 == 2 ? Touch::Phase::Began
                                      : Touch::Phase::Ended;
        EXPECT_EQ(t->phase, phase) << i;
        EXPECT_EQ(t->position, at(i, i % 3 == 1 ? 5 : i % 6 == 2 ? 9 : 0)) << i;
    }
    // The replaced touch gives up its old place, so the last 500 entries, from index 2500 on, are
    // the fingers 2, 8, 14 and so on in the order they came down.
    for (int k = 0; k < again; ++k)
        EXPECT_EQ(Input::touches()[kFingers - again + k].fingerId, idOf(2 + 6 * k)) << "new touches come last";

    // The 500 touches left as Ended drop out, leaving 2500. Lookups by finger must follow that
    // removal, as every later touch moves to a lower index.
    rig.Frame();
    EXPECT_EQ(Input::touchCount(), kFingers - ended);
    EXPECT_EQ(Input::GetTouchByFinger(idOf(5)), nullptr) << "an ended touch is gone the frame after";
    ASSERT_NE(Input::GetTouchByFinger(idOf(2)), nullptr);
    EXPECT_EQ(Input::GetTouchByFinger(idOf(2))->phase, Touch::Phase::Stationary);
    rig.Frame([&](Input& in) { in.ReleaseAll(); });
    rig.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::GetTouchByFinger(idOf(0)), nullptr);
}
