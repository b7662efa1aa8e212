/*
 * Checks how keys, pad buttons and mouse buttons are bound to actions, stored, named in prompts
 * and turned into what the game reads. Game code asks for an action's fixed game key, and whatever
 * is bound to that action makes the game key go down. So the tests rebind, run frames with raw
 * input and then look at the game key. BoundWorld supplies the scene, with the bindings component
 * and one prompt for the use action. Further tests cover unusable stored values and, on a
 * PlayerRig, the look settings.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>

#include "PlayerRig.h"
#include "platform/core/Input.h"
#include "platform/core/StoredSettings.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Text.h"
#include "player/ControlBindings.h"
#include "player/ControlPrompt.h"
#include "player/Controls.h"

using platform::Input;
using platform::Key;
using platform::StoredSettings;
using player::Action;
using player::Controls;

namespace {

constexpr float kDt = 1.0f / 30;

// The bindings kept on the input, and one prompt naming the use key.
struct BoundWorld : test_support::SceneFixture {
    platform::Text* prompt = nullptr;
    BoundWorld() {
        Load([this](platform::Scene& s) {
            s.CreateObject("Bindings").AddComponent<player::ControlBindings>();
            auto& label = s.CreateObject("Prompt");
            prompt = &label.AddComponent<platform::Text>();
            auto& shown = label.AddComponent<player::ControlPrompt>();
            shown.text = prompt;
            shown.action = Action::Use;
            // The braces mark where the current name of the key or button goes, so with E bound
            // the text reads "[E] 拾取".
            shown.format = "[{key}] 拾取";
        });
    }
    void Frame(const std::function<void(Input&)>& feed = {}) {
        engine.RunFrame(kDt, [&](Input& in) {
            if (feed) feed(in);
        });
    }
    // Counts warning lines that mention the text anywhere; lines of other levels are passed over.
    int WarningsAbout(const std::string& key) {
        int n = 0;
        for (const auto& line : engine.log().lines())
            n += line.level == platform::Log::Level::Warning && line.text.find(key) != std::string::npos;
        return n;
    }
};

}  // namespace

TEST(Controls, ABindingToAKeyAlreadyUsedIsRefusedAndChangesNothing) {
    BoundWorld world;
    struct Case {
        const char* name;
        Action action;
        Key key;
        const char* refusalNames;  // empty: accepted
    };
    // The rows build on each other. Use moves to G, which frees E, and only then can Hide take E;
    // changing the order would change which rows are refused.
    for (Case c : {Case{"use on drop's space", Action::Use, Key::Space, "Drop"},
                   Case{"crouch on walking forward", Action::Crouch, Key::W, "Walk forward"},
                   Case{"pause on the arrows the menus read", Action::Pause, Key::UpArrow, "cannot be bound"},
                   Case{"use on a free key", Action::Use, Key::G, ""},
                   Case{"hide on the key use just left", Action::Hide, Key::E, ""},
                   Case{"crouch back on its own key", Action::Crouch, Key::C, ""}}) {
        // Read before the attempt, so that a refused row can prove the old binding is still in
        // place.
        const Key before = Controls::BoundKey(c.action);
        // An empty result means the binding was accepted. Otherwise it holds the reason in English
        // and Chinese, and the English one names the action that already has the key.
        const auto refusal = Controls::Rebind(c.action, c.key);
        if (*c.refusalNames) {
            ASSERT_TRUE(refusal) << c.name;
            EXPECT_NE(refusal->english.find(c.refusalNames), std::string::npos) << c.name << ": " << refusal->english;
            EXPECT_FALSE(refusal->chinese.empty()) << c.name;
            EXPECT_EQ(Controls::BoundKey(c.action), before) << c.name;
        } else {
            EXPECT_FALSE(refusal) << c.name << ": " << (refusal ? refusal->english : "");
            EXPECT_EQ(Controls::BoundKey(c.action), c.key) << c.name;
            // The choice is written to the settings at once, as the key's scancode.
            EXPECT_EQ(StoredSettings::GetInt(Controls::StoreKey(c.action)), platform::KeyScancode(c.key)) << c.name;
        }
    }

    // Acts at once: from the next frame G uses and E hides, while E no longer uses.
    world.Frame();
    world.Frame([](Input& in) { in.SetKey(Key::G, true); });
    // G is the raw key, but the game asks for the fixed key of Use, which must go down in its
    // place.
    EXPECT_TRUE(Input::GetKeyDown(Controls::GameKey(Action::Use)));
    world.Frame([](Input& in) { in.SetKey(Key::E, true); });
    EXPECT_TRUE(Input::GetKeyDown(Controls::GameKey(Action::Hide)));
    // E is physically pressed in this frame and now belongs to Hide. Use stays quiet, since its
    // own press was in the frame before.
    EXPECT_FALSE(Input::GetKeyDown(Controls::GameKey(Action::Use)));

    Controls::RestoreDefaults();
    // A game key is also its action's default binding, so after the reset the two must agree for
    // every action.
    for (int i = 0; i < Controls::kActionCount; ++i)
        EXPECT_EQ(Controls::BoundKey(static_cast<Action>(i)), Controls::GameKey(static_cast<Action>(i)));
}

// On AZERTY the key where a US keyboard has W reads "Z": it still walks forward, and the prompts call it so.
TEST(Controls, TheSameKeyPlaceWalksOnALayoutWhoseKeyNamesDiffer) {
    BoundWorld world;
    // Key codes stand for places on the keyboard and this table gives the label printed at each
    // place, so W here is the place that reads Z.
    platform::Keyboard::UseLayoutNames({{Key::W, "Z"}, {Key::Z, "W"}, {Key::A, "Q"}, {Key::Q, "A"}});
    EXPECT_EQ(Controls::PromptName(Action::WalkForward), "Z");
    EXPECT_EQ(Controls::PromptName(Action::WalkLeft), "Q");

    float vertical = 0;
    // Fifteen frames are half a second. Only the last reading is checked, which leaves the axis
    // time to climb towards 1.
    for (int i = 0; i < 15; ++i) {
        world.Frame([](Input& in) { in.SetKey(Key::W, true); });
        vertical = Input::GetAxis("Vertical");
    }
    EXPECT_GT(vertical, 0.9f);

    // Bound by the place that reads "A" here: the prompt says A, and that place uses.
    ASSERT_FALSE(Controls::Rebind(Action::Use, Key::Q));
    world.Frame();
    world.Frame();
    EXPECT_EQ(world.prompt->text, "[A] 拾取");
    // The place called Q is pressed, and E, the fixed key of Use, goes down.
    world.Frame([](Input& in) { in.SetKey(Key::Q, true); });
    EXPECT_TRUE(Input::GetKeyDown(Key::E));
}

TEST(Controls, APromptShowsThePadsButtonWhileThePadIsUsedAndTheKeyOnceTheKeyboardIsTouched) {
    BoundWorld world;
    world.Frame();
    world.Frame();
    EXPECT_EQ(world.prompt->text, "[E] 拾取");
    world.Frame([](Input& in) {
        in.SetPadConnected(true);
        in.SetPadButton(platform::PadButton::A, true);
    });
    EXPECT_TRUE(Input::GetKeyDown(Key::E)) << "the pad's A uses";
    world.Frame();
    EXPECT_EQ(world.prompt->text, "[A] 拾取");
    // The stick alone takes up the pad too, once pushed well off centre.
    world.Frame([](Input& in) { in.SetKey(Key::LeftShift, true); });
    // Left shift is a keyboard key, so pressing it alone must bring the prompt back from the pad's
    // button to the key.
    world.Frame();
    EXPECT_EQ(world.prompt->text, "[E] 拾取");
    // No button is pressed here; a push of 0.9 on the left stick is what switches the prompt.
    world.Frame([](Input& in) { in.SetPadAxis(platform::PadAxis::LeftX, 0.9f); });
    world.Frame();
    EXPECT_EQ(world.prompt->text, "[A] 拾取");

    // While the game is paused the pad's buttons work the menu and leave the player alone; pause still toggles.
    platform::Time::SetTimeScale(0);
    world.Frame();
    // A is released first so that the next frame brings a new press. Without that, a missing
    // key-down for E would prove nothing.
    world.Frame([](Input& in) {
        in.SetPadButton(platform::PadButton::A, false);
        in.SetPadButton(platform::PadButton::Start, true);
    });
    world.Frame([](Input& in) { in.SetPadButton(platform::PadButton::A, true); });
    EXPECT_FALSE(Input::GetKeyDown(Key::E));
    // Start went down one frame earlier and was not released, so its game key is still held
    // although time stands still.
    EXPECT_TRUE(Input::GetKey(Key::Escape));
}

TEST(Controls, PadAndMouseButtonsRebindLikeKeysUnderTheirOwnStoredKeys) {
    BoundWorld world;
    using platform::PadButton;
    struct Case {
        const char* name;
        Action action;
        // When this holds no button, the row tries the mouse button in the next field, and the
        // mouse value of a pad row is ignored.
        std::optional<PadButton> pad;  // else the mouse button
        int mouse;
        const char* refusalNames;  // empty: accepted
    };
    // Again each row starts from what the last one left. Use gives up A for the left shoulder, so
    // Hide can take A; later Use gets the right mouse button, and so Drop is refused there.
    for (Case c : {Case{"use on drop's X", Action::Use, PadButton::X, 0, "Drop"},
                   Case{"pause on the A the menus press", Action::Pause, PadButton::A, 0, "menus"},
                   Case{"walking on a button", Action::WalkForward, PadButton::Y, 0, "left stick"},
                   Case{"use on a free shoulder", Action::Use, PadButton::LeftShoulder, 0, ""},
                   Case{"hide on the A use just left", Action::Hide, PadButton::A, 0, ""},
                   Case{"use on the left mouse button", Action::Use, std::nullopt, 0, "clicks the menus"},
                   Case{"pause on a mouse button", Action::Pause, std::nullopt, 1, "cannot be on a mouse button"},
                   Case{"use on the right mouse button", Action::Use, std::nullopt, 1, ""},
                   Case{"drop on use's right button", Action::Drop, std::nullopt, 1, "Use"}}) {
        // Both bindings are read, since a refusal must leave the pad and the mouse side as they
        // were.
        const auto padBefore = Controls::BoundPadButton(c.action);
        const auto mouseBefore = Controls::BoundMouseButton(c.action);
        const auto refusal = c.pad ? Controls::RebindPad(c.action, *c.pad) : Controls::RebindMouse(c.action, c.mouse);
        if (*c.refusalNames) {
            ASSERT_TRUE(refusal) << c.name;
            EXPECT_NE(refusal->english.find(c.refusalNames), std::string::npos) << c.name << ": " << refusal->english;
            EXPECT_FALSE(refusal->chinese.empty()) << c.name;
            EXPECT_EQ(Controls::BoundPadButton(c.action), padBefore) << c.name;
            EXPECT_EQ(Controls::BoundMouseButton(c.action), mouseBefore) << c.name;
        } else {
            EXPECT_FALSE(refusal) << c.name << ": " << (refusal ? refusal->english : "");
            if (c.pad) EXPECT_EQ(Controls::BoundPadButton(c.action), c.pad) << c.name;
            else EXPECT_EQ(Controls::BoundMouseButton(c.action), c.mouse) << c.name;
        }
    }
    // Use now has a key, a pad button and a mouse button side by side. Each has its own stored
    // entry, and the last two are kept by name, not by number.
    EXPECT_EQ(StoredSettings::GetString(Controls::PadStoreKey(Action::Use)), "LB");
    EXPECT_EQ(StoredSettings::GetString(Controls::MouseStoreKey(Action::Use)), "Right");
    EXPECT_EQ(Controls::BoundKey(Action::Use), Key::E) << "the key stays as it was";

    // Acts at once, and the prompt names the bound button while the pad is in use.
    world.Frame();
    world.Frame([](Input& in) {
        in.SetPadConnected(true);
        in.SetPadButton(PadButton::LeftShoulder, true);
    });
    EXPECT_TRUE(Input::GetKeyDown(Controls::GameKey(Action::Use)));
    world.Frame([](Input& in) { in.SetPadButton(PadButton::A, true); });
    EXPECT_TRUE(Input::GetKeyDown(Controls::GameKey(Action::Hide)));
    // A is pressed in this very frame but now belongs to Hide, so it must not set off Use as well.
    EXPECT_FALSE(Input::GetKeyDown(Controls::GameKey(Action::Use))) << "A no longer uses";
    world.Frame();
    EXPECT_EQ(world.prompt->text, "[LB] 拾取");
    // The right mouse button has to look just like a key press: down in this frame and held as
    // well.
    world.Frame([](Input& in) { in.SetMouseButton(1, true); });
    EXPECT_TRUE(Input::GetKeyDown(Controls::GameKey(Action::Use)));
    EXPECT_TRUE(Input::GetKey(Controls::GameKey(Action::Use)));

    Controls::RestoreDefaults();
    for (int i = 0; i < Controls::kActionCount; ++i) {
        const auto a = static_cast<Action>(i);
        EXPECT_EQ(Controls::BoundPadButton(a), Controls::PadButtonFor(a));
        // No action has a mouse button by default, so the reset must leave this empty.
        EXPECT_FALSE(Controls::BoundMouseButton(a));
    }
}

TEST(Controls, AnUnusableStoredValueGivesItsDefaultWithOneWarning) {
    struct Case {
        const char* key;
        StoredSettings::Value stored;
        // Run only once the row's value is stored in a live world, because the getters read the
        // current settings.
        std::function<bool()> readsDefault;
    };
    // The rows cover numbers out of range, values of the wrong type, names that match no button,
    // and real keys or buttons which that action may not have, such as Return or the pad's A for
    // Pause. A switch takes 0 or 1, so 2 and -1 are bad too.
    const Case cases[] = {
        {"KeyBinding.Use", 9999, [] { return Controls::BoundKey(Action::Use) == Key::E; }},
        {"KeyBinding.Use", std::string("E"), [] { return Controls::BoundKey(Action::Use) == Key::E; }},
        {"KeyBinding.Pause", platform::KeyScancode(Key::Return), [] { return Controls::BoundKey(Action::Pause) == Key::Escape; }},
        {"InvertMouseY", 2, [] { return !Controls::InvertMouseY(); }},
        {"PadRumble", -1, [] { return Controls::RumbleEnabled(); }},
        {"PadLookSpeed", 9000.0f, [] { return Controls::PadLookSpeed() == Controls::kDefaultPadLookSpeed; }},
        {"PadLookSpeed", std::string("fast"), [] { return Controls::PadLookSpeed() == Controls::kDefaultPadLookSpeed; }},
        {"PadBinding.Use", std::string("Banana"), [] { return Controls::BoundPadButton(Action::Use) == platform::PadButton::A; }},
        {"PadBinding.Pause", std::string("A"), [] { return Controls::BoundPadButton(Action::Pause) == platform::PadButton::Start; }},
        {"MouseBinding.Drop", std::string("Left"), [] { return !Controls::BoundMouseButton(Action::Drop); }},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps one row's bad value and its warning out of the next
        // count.
        BoundWorld world;
        // Written straight into the settings, past the checks that rebinding would make.
        world.engine.settings().set(c.key, c.stored);
        // Three frames followed by two reads give the bad value several chances to be reported,
        // yet the log may hold only one warning about it.
        for (int i = 0; i < 3; ++i) world.Frame();
        EXPECT_TRUE(c.readsDefault()) << c.key;
        EXPECT_TRUE(c.readsDefault()) << c.key;
        EXPECT_EQ(world.WarningsAbout(c.key), 1) << c.key;
    }
    // Values in range are used as stored, without a word.
    BoundWorld world;
    // Both values are usable, so they come back unchanged and the log stays quiet.
    StoredSettings::SetFloat("PadLookSpeed", 90);
    StoredSettings::SetInt("InvertMouseY", 1);
    EXPECT_EQ(Controls::PadLookSpeed(), 90);
    EXPECT_TRUE(Controls::InvertMouseY());
    EXPECT_EQ(world.WarningsAbout("Pad"), 0);
}

TEST(Controls, InvertedLookAndThePadsStickTurnTheViewTheChosenWay) {
    PlayerRig rig({});
    rig.Run(2);
    // Pitch is measured as xRotation, which gets smaller as the view turns up. Each check compares
    // a difference, so the starting pitch does not matter.
    const float pitch0 = rig.movement->xRotation;
    rig.Run(1, [](Input& in) { in.AddMouseDelta({0, 1}); });
    const float mouseUp = rig.movement->xRotation - pitch0;
    EXPECT_LT(mouseUp, 0) << "the mouse pushed away looks up";
    StoredSettings::SetInt(Controls::kInvertMouseYKey, 1);
    const float pitch1 = rig.movement->xRotation;
    rig.Run(1, [](Input& in) { in.AddMouseDelta({0, 1}); });
    // The same mouse movement must turn the view just as far, only the other way.
    EXPECT_FLOAT_EQ(rig.movement->xRotation - pitch1, -mouseUp);

    // Full right on the right stick for one second turns by the pad's look speed.
    StoredSettings::SetFloat(Controls::kPadLookSpeedKey, 90);
    const float yaw0 = rig.body->transform().eulerAngles().y;
    // Thirty frames make up the second, so 90 degrees per second should add 90 to the yaw, give or
    // take one degree.
    rig.Run(30, [](Input& in) {
        in.SetPadConnected(true);
        in.SetPadAxis(platform::PadAxis::RightX, 1);
    });
    EXPECT_NEAR(rig.body->transform().eulerAngles().y - yaw0, 90, 1);

    // The stick goes back to the centre before the pitch is read, so that the next part measures
    // the vertical axis by itself.
    rig.Run(1, [](Input& in) { in.SetPadAxis(platform::PadAxis::RightX, 0); });
    const float pitch2 = rig.movement->xRotation;
    rig.Run(10, [](Input& in) { in.SetPadAxis(platform::PadAxis::RightY, 1); });
    const float stickUp = rig.movement->xRotation - pitch2;
    // Ten frames are a third of a second, about 30 degrees at this speed. The mouse is still set
    // to inverted here, so this also shows that its setting leaves the stick alone.
    EXPECT_LT(stickUp, -20) << "the stick pushed up looks up";
    StoredSettings::SetInt(Controls::kPadInvertYKey, 1);
    const float pitch3 = rig.movement->xRotation;
    // No new input is fed, so the stick is still pushed fully up from before. Only the setting has
    // changed, and the view must come back down by the same amount.
    rig.Run(10);
    EXPECT_NEAR(rig.movement->xRotation - pitch3, -stickUp, 0.01f);
}
