/*
 * Checks the input script from text to effect: parsing, with the exact message for malformed
 * lines, and playback against a headless engine. ScriptRig builds a small scene, and each of its
 * frames applies the lines that are due; the tests then read the input, the scene or the log as
 * that frame left them. Playback tests rely on counted frames: frame n runs at n/60 seconds, so 6
 * frames make 0.1 s, and adding or dropping a frame shifts every later check in the same test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Behaviour.h"
#include "platform/core/FieldSetter.h"
#include "platform/core/InputScript.h"
#include "support/SceneFixture.h"

using platform::Input;
using platform::InputScript;
using platform::Key;
using platform::Scene;
using platform::Touch;
using platform::Vector2;
using platform::Vector3;

namespace {

constexpr float kDt = 1.0f / 60;

// A behaviour with one settable field of each kind, and one it keeps to itself.
class Dial : public platform::Behaviour {
public:
    bool lit = false;
    int count = 0;
    float speed = 1;
    std::string label;
    float secret = 7;

    // The strings are the names a script writes after "Dial.", and the type of each variable
    // decides which text is accepted. Since secret is not handed over, a script that tries to set
    // it gets a warning.
    void SettableFields(platform::FieldSetter& setter) override {
        setter.Field("lit", lit);
        setter.Field("count", count);
        setter.Field("speed", speed);
        setter.Field("label", label);
    }
};

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failed parse
// the test goes on with an empty script, and the parser's message is in the failure output.
InputScript ParseOk(const std::string& text) {
    std::string error;
    auto script = InputScript::Parse(text, "test.txt", error);
    EXPECT_TRUE(script) << error;
    return script ? std::move(*script) : InputScript{};
}

// A headless engine driven by a script: each frame applies what is due at its game time.
struct ScriptRig : test_support::SceneFixture {
    InputScript script;

    explicit ScriptRig(const std::string& text) : script(ParseOk(text)) {
        // Index 1 and the name "Other" are the targets for the load command.
        engine.scenes().Register(1, "Other", [](Scene& s) { s.CreateObject("Elsewhere"); });
        Load([](Scene& s) {
            s.CreateObject("Box");
            auto& parent = s.CreateObject("Shelf");
            // The offset makes Book's world and local positions differ, so a place command that
            // mixed them up would show.
            parent.transform().SetPosition({10, 0, 0});
            s.CreateObject("Book", &parent.transform());
            auto& hidden = s.CreateObject("Hidden");
            hidden.SetActive(false);
            // Tucked is itself switched on and is inactive only through its parent.
            s.CreateObject("Tucked", &hidden.transform());
            // The same name on a switched-off spare and on a live object.
            s.CreateObject("Lamp").SetActive(false);
            s.CreateObject("Lamp");
            s.CreateObject("Player").SetTag("Player");
            s.CreateObject("Panel").AddComponent<Dial>();
            auto& spare = s.CreateObject("Spare");
            spare.AddComponent<Dial>();
            spare.SetActive(false);
        });
    }
    void Frame() {
        // Game time is read inside the callback, not before RunFrame, so the script sees the time
        // of the frame being run: 1/60 on the first one, not 0.
        engine.RunFrame(kDt, [&](Input&) { script.Apply(engine.time().gameTime(), engine); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    Input& input() { return engine.input(); }
    // The name must belong to an object that Find returns; the tests reach switched-off objects
    // through AllObjects instead.
    platform::Transform& transformOf(const char* name) { return engine.scene().Find(name)->transform(); }
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

}  // namespace

TEST(InputScript, MalformedLinesAreReportedWithFileAndLineNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"0 jump", "test.txt:1: unknown command 'jump'"},
        {"# a comment\n\n   \n0.5 key down Foo", "test.txt:4: unknown key 'Foo'"},
        {"0 tap E\r\n1 tap Foo\r\n", "test.txt:2: unknown key 'Foo'"},
        {"0 tap E\r1 tap E\r\r1 tap Foo\r", "test.txt:4: unknown key 'Foo'"},
        {"\xEF\xBB\xBF" "0 tap E\n1 tap Foo", "test.txt:2: unknown key 'Foo'"},
        {"0 tap E\n\xEF\xBB\xBF" "1 tap E", "test.txt:2: bad time '\xEF\xBB\xBF" "1'"},  // only the file's start
        {"soon key down E", "test.txt:1: bad time 'soon'"},
        {"-1 quit", "test.txt:1: bad time '-1'"},
        {"1", "test.txt:1: missing command"},
        {"1 # only a comment after the time", "test.txt:1: missing command"},
        {"1 axis Horizontal fast", "test.txt:1: bad number 'fast'"},
        {"1 look 90 nan", "test.txt:1: bad number 'nan'"},
        {"1 place Box 1 2 3e99", "test.txt:1: bad number '3e99'"},
        {"1 axis Jump 1", "test.txt:1: unknown axis 'Jump'"},
        {"1 mouse down 3", "test.txt:1: bad mouse button '3' (0, 1 or 2)"},
        {"1 touch down -1 0 0", "test.txt:1: bad finger id '-1'"},
        {"1 place \"Old Chair 1 2 3", "test.txt:1: unterminated quote"},
        {"1 key sideways E", "test.txt:1: usage: key down|up NAME"},
        {"1 tap", "test.txt:1: usage: tap NAME"},
        {"1 place Box 1 2", "test.txt:1: usage: place OBJECT X Y Z [YAW]"},
        {"1 set Crone chaseSpeed 2", "test.txt:1: usage: set OBJECT CLASS.FIELD VALUE"},
        {"1 set Crone Crone_AI. 2", "test.txt:1: usage: set OBJECT CLASS.FIELD VALUE"},
        {"1 set Crone Crone_AI.chaseSpeed", "test.txt:1: usage: set OBJECT CLASS.FIELD VALUE"},
        {"1 enable Crone Crone_AI on", "test.txt:1: usage: enable OBJECT CLASS 0|1"},
        {"1 enable Crone 1", "test.txt:1: usage: enable OBJECT CLASS 0|1"},
        {"1 quit now", "test.txt:1: usage: quit"},
        {"1 click 5", "test.txt:1: usage: click X Y"},
        {"1 gyro 90", "test.txt:1: usage: gyro YAW PITCH"},
        {"1 load", "test.txt:1: usage: load SCENE"},
        {"1 pad down Z", "test.txt:1: unknown pad button 'Z'"},
        {"1 pad stick Middle 1", "test.txt:1: unknown stick axis 'Middle'"},
        {"1 pad stick LeftX far", "test.txt:1: bad number 'far'"},
        {"1 pad plug", "test.txt:1: usage: pad connect|disconnect | pad down|up BUTTON | pad stick AXIS VALUE"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "test.txt", error)) << c.text;
        // The whole message is compared, so rewording one in the parser means changing its row
        // here.
        EXPECT_EQ(error, c.error) << c.text;
    }
    // What a message echoes of a word is escaped and short, whatever the script holds.
    const struct {
        const char* name;
        // Held as std::string because one row has a NUL in the middle; its explicit length of 9
        // keeps the F after it.
        std::string text;
        std::string error;
    } echoed[] = {
        {"a 10 MB time", std::string(10 << 20, '9') + "x key down E", "test.txt:1: bad time '" + std::string(77, '9') + "...'"},
        {"a NUL in a key", std::string("1 tap E\0F", 9), "test.txt:1: unknown key 'E\\x00F'"},
        {"a long Chinese command", "1 " + [] { std::string w; for (int i = 0; i < 40; ++i) w += "按"; return w; }(),
         "test.txt:1: unknown command '" + [] { std::string w; for (int i = 0; i < 25; ++i) w += "按"; return w; }() + "...'"},
    };
    // The expected echoes fit in 80 bytes with their dots: 77 nines and "..." make exactly 80. The
    // Chinese character takes 3 bytes in UTF-8, so 25 of them and the dots make 78; one more would
    // make 81, and a character is not cut in half.
    for (const auto& c : echoed) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "test.txt", error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }

    // A space inside an axis name needs quotes; the message says how.
    std::string error;
    // Unquoted, the line has three words after the command, Mouse, X and 2, where a name and a
    // value are expected.
    EXPECT_FALSE(InputScript::Parse("1 axis Mouse X 2", "test.txt", error));
    EXPECT_NE(error.find("test.txt:1: usage: axis"), std::string::npos) << error;
    EXPECT_NE(error.find("\"Mouse X\""), std::string::npos) << error;
}

TEST(InputScript, EveryCommandParsesAndAnEmptyScriptIsFinishedAtOnce) {
    // Crone, Old Chair and GameScene exist in no scene here, and the text still parses: objects,
    // classes and scenes are looked up when a command is applied, while keys, axes and pad buttons
    // are checked during parsing. The lines also cover the optional yaw, quoted and bare names,
    // and pad buttons in either case.
    const char* text = R"(# every command once
0    key down W
0.1  key up W          # trailing comment
0.2  tap Space
0.3  axis "Mouse X" 2.5
0.3  axis Horizontal -1
0.4  axis Horizontal off
0.5  mouse move 1 -1
0.5  mouse down 1
0.6  mouse up 1
0.6  mouse pos 100 200
0.7  touch down 0 10 20
0.8  touch move 0 15 20
0.9  touch up 0 15 20
0.95 gyro 90 -10
1    click 320 240
1.1  place "Box" 1 2 3
1.1  place Box 1 2 3 90
1.2  look 45 -10
1.25 set Crone Crone_AI.chaseSpeed 2.5
1.25 set "Old Chair" Label.text "two words"
1.25 enable Crone Crone_AI 0
1.3  load 1
1.3  load GameScene
1.4  pad connect
1.4  pad down rb
1.4  pad stick RightY -0.5
1.5  pad up RB
1.5  pad disconnect
2    quit
)";
    std::string error;
    EXPECT_TRUE(InputScript::Parse(text, "all.txt", error)) << error;
    // With no commands there is nothing left to wait for, so the script is finished before any
    // frame has run.
    EXPECT_TRUE(ParseOk("# nothing\n\n").finished());
}

TEST(InputScript, LoadingAMissingFileNamesIt) {
    std::string error;
    EXPECT_FALSE(InputScript::Load("/nonexistent/input.txt", error));
    EXPECT_EQ(error, "/nonexistent/input.txt: cannot open the input script");

    // The process id keeps test runs going on at the same time from sharing one file.
    const auto path = std::filesystem::temp_directory_path() / ("cronehouse-script-" + std::to_string(::getpid()));
    // The temporary stream is closed at the end of this statement, so the text is in the file
    // before Load opens it.
    std::ofstream(path) << "0 tap E\n0.5 tap Nope\n";
    EXPECT_FALSE(InputScript::Load(path.string(), error));
    EXPECT_EQ(error, path.string() + ":2: unknown key 'Nope'");
    std::filesystem::remove(path);

    // A folder is not an empty script.
    std::filesystem::create_directories(path);
    // The same path now names a directory. Linux lets a directory be opened for reading and fails
    // only at the read, which is why the message differs from that for a missing file.
    EXPECT_FALSE(InputScript::Load(path.string(), error));
    EXPECT_EQ(error, path.string() + ": cannot read the input script (Is a directory)");
    std::filesystem::remove(path);
}

TEST(InputScript, AScriptWithAByteOrderMarkAndLoneCrLineEndsRunsLikeAnyOther) {
    // All three lines are due at 0, so one frame is enough to show that each lone CR ended a line
    // and the empty line was skipped.
    ScriptRig rig("\xEF\xBB\xBF" "0 key down W\r0 key down A\r\r0 key down S");
    rig.Frame();
    EXPECT_TRUE(rig.input().key(Key::W));
    EXPECT_TRUE(rig.input().key(Key::A));
    EXPECT_TRUE(rig.input().key(Key::S));
}

TEST(InputScript, EventsApplyOnTheFirstFrameWhoseGameTimeHasReachedThem) {
    // Frame n runs at t = n/60: 0 and 1/60 belong to frame 1, 0.02 to frame 2,
    // 0.05 to frame 3 even though 3 float steps of 1/60 do not sum to exactly 0.05.
    ScriptRig rig("0 key down W\n0.0166 key down A\n0.02 key down S\n0.05 tap E\n");
    // 0.0166 is just under 1/60 = 0.01667, so A goes down together with W, while S has to wait for
    // the frame at 0.033.
    rig.Frame();
    EXPECT_TRUE(rig.input().keyDown(Key::W));
    EXPECT_TRUE(rig.input().keyDown(Key::A));
    EXPECT_FALSE(rig.input().key(Key::S));
    rig.Frame();
    EXPECT_TRUE(rig.input().keyDown(Key::S));
    EXPECT_FALSE(rig.input().key(Key::E));
    rig.Frame();
    EXPECT_TRUE(rig.input().keyDown(Key::E)) << "tap presses on its frame";
    // A tap is a press and a release on two frames, and the script is not finished until the
    // second has been applied.
    EXPECT_FALSE(rig.script.finished()) << "the release is still to come";
    rig.Frame();
    EXPECT_TRUE(rig.input().keyUp(Key::E)) << "and releases one frame later";
    EXPECT_FALSE(rig.input().key(Key::E));
    EXPECT_TRUE(rig.script.finished());
    EXPECT_TRUE(rig.input().key(Key::W)) << "a key down holds until its key up";
}

TEST(InputScript, LinesAreSortedByTimeKeepingFileOrderForEqualTimes) {
    // The 0.1 line stands second in the file and must still run first. Both 0.5 lines fall due on
    // the same frame, where the later one in the file wins; a sort that swapped equal times would
    // leave -1.
    ScriptRig rig("0.5 axis Horizontal -1\n0.1 axis Horizontal 1\n0.5 axis Horizontal 0.25\n");
    rig.Frames(6);  // t = 0.1
    EXPECT_EQ(rig.input().axis("Horizontal"), 1);
    rig.Frames(30);  // past 0.5
    EXPECT_EQ(rig.input().axis("Horizontal"), 0.25f);
    EXPECT_TRUE(rig.script.finished());
}

TEST(InputScript, AxisHoldsUntilChangedWhileMouseMoveLastsOneFrame) {
    ScriptRig rig("0 axis \"Mouse X\" 2\n0.1 axis \"Mouse X\" off\n0.2 mouse move 3 -1\n");
    // Five frames reach 0.083, short of the line at 0.1.
    rig.Frames(5);
    EXPECT_EQ(rig.input().axis("Mouse X"), 2);
    rig.Frames(2);  // t = 0.117
    EXPECT_EQ(rig.input().axis("Mouse X"), 0);
    // With the scripted axis off, Mouse X follows mouse movement again and shows the 3 from the
    // move. Movement belongs to one frame, so the next one reads 0.
    rig.Frames(5);  // t = 0.2
    EXPECT_EQ(rig.input().axis("Mouse X"), 3);
    EXPECT_EQ(rig.input().axis("Mouse Y"), -1);
    rig.Frame();
    EXPECT_EQ(rig.input().axis("Mouse X"), 0);
}

// A pad that goes away lets go of what was held on it.
TEST(InputScript, PadCommandsDriveThePadAndUnpluggingReleasesIt) {
    ScriptRig rig("0 pad connect\n0 pad down A\n0 pad stick LeftY 1\n0.1 pad disconnect\n");
    rig.Frame();
    EXPECT_TRUE(rig.input().padConnectedNow());
    EXPECT_TRUE(rig.input().padButtonDown(platform::PadButton::A));
    EXPECT_FLOAT_EQ(rig.input().axis("Vertical"), 1);
    bool letGo = false;
    // The disconnect lands on frame 6 of the script, and the button's release need not still be
    // reported when the loop ends. The flag therefore collects it over frames 2 to 9.
    for (int i = 0; i < 8; ++i) {
        rig.Frame();
        letGo = letGo || rig.input().padButtonUp(platform::PadButton::A);
    }
    EXPECT_FALSE(rig.input().padConnectedNow());
    EXPECT_TRUE(letGo);
    EXPECT_FLOAT_EQ(rig.input().axis("Vertical"), 0);
}

TEST(InputScript, GyroHoldsItsRateUntilChangedAndNoRateIsBeyondAnyHand) {
    ScriptRig rig("0 gyro 90 -10\n0.1 gyro 1e30 0\n0.2 gyro 0 0\n");
    rig.Frames(3);
    EXPECT_EQ(rig.input().gyro(), Vector2(90, -10)) << "held over frames";
    rig.Frames(4);  // t = 0.1
    // 1e30 fits in a float, so it parses, unlike the 3e99 refused in the malformed lines, and it
    // comes out capped at 5000.
    EXPECT_EQ(rig.input().gyro(), Vector2(5000, 0));
    rig.Frames(6);  // t = 0.2
    EXPECT_EQ(rig.input().gyro(), Vector2(0, 0));
}

TEST(InputScript, PointerAndTouchCommandsDriveTheInput) {
    ScriptRig rig(
        "0 click 320 240\n"
        "0.1 mouse down 1\n0.1 mouse pos 5 6\n0.2 mouse up 1\n"
        "0.3 touch down 4 10 20\n0.4 touch move 4 30 20\n0.5 touch up 4 30 25\n");
    // A click moves the pointer and presses button 0 on the same frame, so a handler that reacts
    // to the press already sees the new position.
    rig.Frame();
    EXPECT_TRUE(rig.input().mouseButtonDown(0));
    EXPECT_EQ(rig.input().mouse(), Vector2(320, 240));
    rig.Frame();
    EXPECT_TRUE(rig.input().mouseButtonUp(0)) << "click releases one frame later";
    rig.Frames(4);  // t = 0.1
    EXPECT_TRUE(rig.input().mouseButtonDown(1));
    EXPECT_EQ(rig.input().mouse(), Vector2(5, 6));
    rig.Frames(6);  // t = 0.2
    EXPECT_TRUE(rig.input().mouseButtonUp(1));
    rig.Frames(6);  // t = 0.3
    // ASSERT, because the lines below index the first touch.
    ASSERT_EQ(rig.input().activeTouches().size(), 1u);
    EXPECT_EQ(rig.input().activeTouches()[0].fingerId, 4);
    EXPECT_EQ(rig.input().activeTouches()[0].position, Vector2(10, 20));
    EXPECT_EQ(rig.input().activeTouches()[0].phase, Touch::Phase::Began);
    rig.Frames(6);  // t = 0.4
    EXPECT_EQ(rig.input().activeTouches()[0].phase, Touch::Phase::Moved);
    // The delta is measured from the last position: 30 - 10 = 20 across, and 20 - 20 = 0 down.
    EXPECT_EQ(rig.input().activeTouches()[0].deltaPosition, Vector2(20, 0));
    rig.Frames(6);  // t = 0.5
    EXPECT_EQ(rig.input().activeTouches()[0].phase, Touch::Phase::Ended);
    EXPECT_EQ(rig.input().activeTouches()[0].position, Vector2(30, 25));
    // An ended touch stays listed for the frame that reports Ended and is gone on the next.
    rig.Frame();
    EXPECT_TRUE(rig.input().activeTouches().empty());
}

TEST(InputScript, PlaceSetsWorldPositionAndYawOfActiveAndInactiveObjectsAndWarnsAboutMissingOnes) {
    ScriptRig rig(
        "0 place Box 1 2 3 90\n"
        "0 place Book 11 0 5\n"
        "0 place Hidden 1 1 1\n"
        "0 place Tucked 2 2 2\n"
        "0 place Lamp 4 0 4\n"
        "0 place Nobody 1 1 1\n"
        "0 key down E\n");
    // Set before the script runs, so that the check after the frame can tell a change of yaw from
    // a reset of the whole rotation.
    rig.transformOf("Box").SetEulerAngles({20, 0, 0});
    rig.Frame();
    ExpectNear(rig.transformOf("Box").position(), {1, 2, 3});
    EXPECT_NEAR(rig.transformOf("Box").eulerAngles().y, 90, 1e-3);
    EXPECT_NEAR(rig.transformOf("Box").eulerAngles().x, 20, 1e-3) << "only the yaw changes";
    ExpectNear(rig.transformOf("Book").position(), {11, 0, 5});
    // Shelf stands at x = 10, so world x 11 is local x 1.
    ExpectNear(rig.transformOf("Book").localPosition(), {1, 0, 5});
    const Scene& scene = rig.engine.scene();
    // Two objects are called Lamp, so the name alone is not enough. The state compared is the one
    // in the hierarchy, which makes Tucked count as inactive; if nothing matches, the result is
    // null.
    auto named = [&](const char* name, bool active) {
        for (platform::GameObject* o : scene.AllObjects())
            if (o->name() == name && o->activeInHierarchy() == active) return &o->transform();
        return static_cast<platform::Transform*>(nullptr);
    };
    ExpectNear(named("Hidden", false)->position(), {1, 1, 1});
    ExpectNear(named("Tucked", false)->position(), {2, 2, 2});
    // Of two objects with the same name, place moves the active one, although the switched-off
    // Lamp was created first and stays at the origin.
    ExpectNear(named("Lamp", true)->position(), {4, 0, 4});
    ExpectNear(named("Lamp", false)->position(), {0, 0, 0});
    // Counting the bare prefix as well as the full message shows that Nobody is the only name that
    // was not found.
    EXPECT_EQ(rig.engine.log().Count("place: no object named"), 1u);
    EXPECT_EQ(rig.engine.log().Count("place: no object named 'Nobody'"), 1u);
    EXPECT_TRUE(rig.input().keyDown(Key::E)) << "the script goes on after a warning";
}

TEST(InputScript, SetWritesASettableFieldByItsTypeAndEnableSwitchesAComponentEvenOnAnInactiveObject) {
    ScriptRig rig(
        "0 set Panel Dial.lit 1\n"
        "0 set Panel Dial.count -3\n"
        "0 set Panel Dial.speed 2.5\n"
        "0 set Panel Dial.label \"two words\"\n"
        "0 set Spare Dial.speed 4\n"
        "0 enable Spare Dial 0\n"
        "0.1 enable Panel Dial 0\n"
        "0.2 set Panel Dial.secret 1\n"
        "0.2 set Panel Dial.lit yes\n"
        "0.2 set Panel Dial.count 1.5\n"
        "0.2 set Panel Dial.speed fast\n"
        "0.2 set Panel Clock.speed 1\n"
        "0.2 enable Nobody Dial 1\n"
        "0.3 enable Panel Dial 1\n");
    const auto& log = rig.engine.log();
    // The reference stays good for the whole test because this script loads no other scene.
    Dial& dial = *rig.engine.scene().Find("Panel")->GetComponent<Dial>();
    Dial* spare = nullptr;
    for (platform::GameObject* o : rig.engine.scene().AllObjects())
        if (o->name() == "Spare") spare = o->GetComponent<Dial>();
    ASSERT_NE(spare, nullptr);

    rig.Frame();
    EXPECT_TRUE(dial.lit);
    EXPECT_EQ(dial.count, -3);
    EXPECT_FLOAT_EQ(dial.speed, 2.5f);
    EXPECT_EQ(dial.label, "two words");
    EXPECT_FLOAT_EQ(spare->speed, 4);
    // This is the component's own switch, separate from the object's: Spare was inactive already,
    // and enable still turned its Dial off.
    EXPECT_FALSE(spare->enabled());
    rig.Frames(6);  // t = 0.1
    EXPECT_FALSE(dial.enabled());

    rig.Frames(6);  // t = 0.2: nothing changes, each refusal is one warning
    EXPECT_FLOAT_EQ(dial.secret, 7);
    EXPECT_TRUE(dial.lit);
    EXPECT_EQ(dial.count, -3);
    EXPECT_FLOAT_EQ(dial.speed, 2.5f);
    EXPECT_EQ(log.Count("set: Dial has no field 'secret' a script can set"), 1u);
    EXPECT_EQ(log.Count("set: 'yes' is no value for Dial.lit"), 1u);
    // An int field refuses a fraction instead of cutting it to 1, so count keeps the -3 from the
    // first frame.
    EXPECT_EQ(log.Count("set: '1.5' is no value for Dial.count"), 1u);
    EXPECT_EQ(log.Count("set: 'fast' is no value for Dial.speed"), 1u);
    EXPECT_EQ(log.Count("set: 'Panel' has no Clock"), 1u);
    EXPECT_EQ(log.Count("enable: no object named 'Nobody'"), 1u);
    rig.Frames(6);  // t = 0.3
    EXPECT_TRUE(dial.enabled());
}

TEST(InputScript, LookTurnsThePlayerAndHandsThePitchToTheInputForOneFrame) {
    ScriptRig rig("0 look 135 -20\n");
    rig.Frame();
    EXPECT_NEAR(rig.transformOf("Player").eulerAngles().y, 135, 1e-3);
    // The pitch is optional so that "no pitch asked for" can be told from a pitch of 0. The yaw
    // goes straight to the Player's transform, while the pitch is left in the input for other code
    // to pick up.
    EXPECT_EQ(rig.input().scriptedPitch(), std::optional<float>(-20.0f));
    rig.Frame();
    EXPECT_EQ(rig.input().scriptedPitch(), std::nullopt) << "the pitch is asked for once";
}

TEST(InputScript, LoadSwitchesScenesByIndexOrNameAndQuitAsksToStop) {
    ScriptRig rig("0 load 1\n0.1 load Fixture\n0.2 load Nowhere\n0.3 quit\n");
    rig.Frame();
    EXPECT_EQ(rig.engine.scene().name(), "Other");
    // Now at frame 7, 0.117 s. Game time runs on across a scene load, so the later lines still
    // fall due by the same count. "Fixture" is the name of the scene the rig started in.
    rig.Frames(6);
    EXPECT_EQ(rig.engine.scene().name(), "Fixture");
    EXPECT_FALSE(rig.engine.quitRequested());
    // An unknown scene gives one warning and leaves the current scene in place, and the script
    // goes on to quit.
    rig.Frames(6);
    EXPECT_EQ(rig.engine.log().Count("load: no scene 'Nowhere'"), 1u);
    EXPECT_EQ(rig.engine.scene().name(), "Fixture");
    rig.Frames(6);
    EXPECT_TRUE(rig.engine.quitRequested());
    EXPECT_TRUE(rig.script.finished());
}
