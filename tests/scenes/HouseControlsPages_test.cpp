/*
 * Works the key and control pages of the pause panel in the real house and reads back labels,
 * messages and stored settings. A rebinding goes in a fixed order: the click on an action's button
 * starts the wait, and the key or button fed in a later frame answers it. The last two tests leave
 * the panel alone: one walks the house with a key stored before it was built, the other reads the
 * prompts in both languages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "HouseRun.h"
#include "StoredChoice.h"
#include "TextOverflow.h"
#include "menus/ControlOptionsPage.h"
#include "menus/GameLanguage.h"
#include "menus/KeyBindingsPage.h"
#include "menus/SettingsManager.h"
#include "menus/SettingsPages.h"
#include "platform/core/Input.h"
#include "platform/core/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/ControlPrompt.h"
#include "player/Controls.h"

using platform::Key;
using player::Action;
using player::Controls;

namespace {

// The pause panel's pages of the keys and the controls, in the real house.
struct PausedHouse : house_scenario::HouseRun {
    // These stay null when the scene has no such page, so a test asserts on the page it is about
    // before using it.
    menus::KeyBindingsPage* keys = nullptr;
    menus::ControlOptionsPage* options = nullptr;
    menus::SettingsManager* settings = nullptr;

    PausedHouse() : HouseRun(3) {
        // The expected labels and messages below are in Chinese, so the language is set before the
        // panel opens.
        menus::GameLanguage::Choose(menus::Language::Chinese);
        platform::Scene& s = engine.scene();
        keys = s.FindObjectOfType<menus::KeyBindingsPage>(true);
        options = s.FindObjectOfType<menus::ControlOptionsPage>(true);
        settings = s.FindObjectOfType<menus::SettingsManager>(true);
        auto* pages = s.FindObjectOfType<menus::SettingsPages>(true);
        // An ASSERT cannot be used in a constructor, so a missing page only leaves the panel
        // unopened here.
        if (!keys || !options || !settings || !pages) return;
        Frame();
        settings->OpenSettings();
        // The page is found by the name of its tab, so the order of the pages may change without
        // breaking the tests.
        for (std::size_t i = 0; i < pages->pages.size(); ++i)
            if (pages->pages[i].tab->gameObject().name() == "Keys Tab") pages->ShowPage(static_cast<int>(i));
        Frame();
    }
    // Key::Count stands for no key. A real key takes two frames, one down and one up, so that the
    // same key can be pressed afresh by the next call.
    void Frame(Key pressed = Key::Count) {
        engine.RunFrame(house_scenario::kDt, [pressed](platform::Input& in) {
            if (pressed != Key::Count) in.SetKey(pressed, true);
        });
        if (pressed != Key::Count) engine.RunFrame(house_scenario::kDt, [pressed](platform::Input& in) { in.SetKey(pressed, false); });
    }
    // Labels and buttons are both indexed by the action's number, so their lists must keep the
    // order of the Action enum.
    const std::string& Label(Action a) const { return keys->bindLabels[static_cast<std::size_t>(a)]->text; }
    const std::string& Message() const { return keys->messageText->text; }
    // The click is raised on the button itself, with no pointer involved. The frame after it has
    // no key down, so the wait is under way before the test feeds an answer.
    void Press(Action a) {
        keys->bindButtons[static_cast<std::size_t>(a)]->onClick.Raise();
        Frame();
    }
};

}  // namespace

TEST(HouseControlsPages, ABindingButtonTakesTheNextFreeKeyRefusesOneInUseAndRestoresTheDefaults) {
    PausedHouse h;
    ASSERT_NE(h.keys, nullptr);
    ASSERT_EQ(h.keys->bindLabels.size(), static_cast<std::size_t>(Controls::kActionCount));
    EXPECT_EQ(h.Label(Action::Use), "E");
    EXPECT_EQ(h.Label(Action::Drop), "Space");

    h.Press(Action::Use);
    EXPECT_TRUE(h.keys->waitingForKey());
    // What the label says during the wait is left open; it only must not go on showing the old
    // key.
    EXPECT_NE(h.Label(Action::Use), "E");
    h.Frame(Key::Space);
    EXPECT_FALSE(h.keys->waitingForKey());
    EXPECT_EQ(h.Label(Action::Use), "E") << "Space is drop's";
    EXPECT_NE(h.Message().find("丢弃"), std::string::npos) << h.Message();

    // Escape leaves the pause, and the wait with it.
    h.Press(Action::Use);
    h.Frame(Key::Escape);
    EXPECT_FALSE(h.settings->isSettingsOpen);
    // The panel is opened again to show that the page comes back idle, with E still bound, and
    // does not pick up the wait that Escape ended.
    h.settings->OpenSettings();
    h.Frame();
    EXPECT_FALSE(h.keys->waitingForKey());
    EXPECT_EQ(h.Label(Action::Use), "E");

    h.Press(Action::Use);
    h.Frame(Key::G);
    EXPECT_EQ(h.Label(Action::Use), "G");
    // The key is stored as its scancode, the same form in which the earlier-run test below hands
    // one over.
    EXPECT_EQ(platform::StoredSettings::GetInt(Controls::StoreKey(Action::Use)), platform::KeyScancode(Key::G));
    // A key that is taken leaves no message, so the refusal from the Space attempt must be gone by
    // now.
    EXPECT_EQ(h.Message(), "");

    h.keys->restoreButton->onClick.Raise();
    h.Frame();
    EXPECT_EQ(h.Label(Action::Use), "E");
    EXPECT_EQ(Controls::BoundKey(Action::Use), Key::E);
}

// The same buttons take a pad button or a mouse button on that device, and show the pad's while it is in use.
TEST(HouseControlsPages, ABindingButtonTakesAPadOrMouseButtonAndShowsThePadsWhileThePadIsUsed) {
    PausedHouse h;
    ASSERT_NE(h.keys, nullptr);
    // One function serves both frames, told by its flag whether the button is down or up, so a
    // press cannot be left held for the next step.
    auto feed = [&](const std::function<void(platform::Input&, bool)>& press) {
        h.engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { press(in, true); });
        h.engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) { press(in, false); });
    };
    h.Press(Action::Use);
    feed([](platform::Input& in, bool down) {
        in.SetPadConnected(true);
        in.SetPadButton(platform::PadButton::X, down);
    });
    EXPECT_EQ(h.Label(Action::Use), "A") << "X is drop's: the pad shows its own buttons now";
    EXPECT_NE(h.Message().find("丢弃"), std::string::npos) << h.Message();
    h.Press(Action::Use);
    feed([](platform::Input& in, bool down) { in.SetPadButton(platform::PadButton::LeftShoulder, down); });
    EXPECT_EQ(h.Label(Action::Use), "LB");
    EXPECT_EQ(h.Label(Action::WalkForward), "左摇杆");
    EXPECT_EQ(platform::StoredSettings::GetString(Controls::PadStoreKey(Action::Use)), "LB");
    // Start cancels, as Escape does, for every action but the pause.
    h.Press(Action::Use);
    feed([](platform::Input& in, bool down) { in.SetPadButton(platform::PadButton::Start, down); });
    // The left shoulder is still bound, so Start ended the wait without being taken as the new
    // button.
    EXPECT_EQ(Controls::BoundPadButton(Action::Use), platform::PadButton::LeftShoulder);
    if (!h.settings->isSettingsOpen) h.settings->OpenSettings();  // Start is also the pause's own button
    h.Frame();

    h.Press(Action::Use);
    // The mouse button joins the key on the label and does not replace it, so both work the action
    // side by side.
    feed([](platform::Input& in, bool down) { in.SetMouseButton(1, down); });
    EXPECT_EQ(h.Label(Action::Use), "E / 右键") << "the mouse takes the keyboard's side back";
    // The longest a label gets, a mouse button beside the widest key, fits its button in either language.
    ASSERT_FALSE(Controls::RebindMouse(Action::Drop, 2));
    // On a machine where no font opens, the fit goes unmeasured and the rest of the test still
    // runs.
    if (const auto font = text_fit::FirstFont()) {
        for (const auto language : {menus::Language::Chinese, menus::Language::English}) {
            menus::GameLanguage::Choose(language);
            h.Frame();
            const platform::Text& label = *h.keys->bindLabels[static_cast<std::size_t>(Action::Drop)];
            EXPECT_EQ(text_fit::Overflow(*font, label, label.text), "") << label.text;
        }
        menus::GameLanguage::Choose(menus::Language::Chinese);
    }
    // Each device has its own stored entry: the pad's and the mouse's hold the button's name, the
    // keyboard's a scancode.
    EXPECT_EQ(platform::StoredSettings::GetString(Controls::MouseStoreKey(Action::Use)), "Right");

    h.keys->restoreButton->onClick.Raise();
    h.Frame();
    EXPECT_EQ(h.Label(Action::Use), "E");
    EXPECT_EQ(Controls::BoundPadButton(Action::Use), platform::PadButton::A);
}

TEST(HouseControlsPages, EachSwitchOfTheControlsPageWritesItsOwnKeyAtOnce) {
    PausedHouse h;
    ASSERT_NE(h.options, nullptr);
    struct Case {
        platform::Toggle* toggle;
        const char* key;
        bool before;
    };
    // The third value is the default the toggle must show before it is touched. The cases share
    // one store, so a toggle that also wrote a later case's key would fail that case's HasKey
    // check.
    for (Case c : {Case{h.options->invertMouseToggle, Controls::kInvertMouseYKey, false},
                   Case{h.options->padInvertToggle, Controls::kPadInvertYKey, false},
                   Case{h.options->rumbleToggle, Controls::kRumbleKey, true},
                   Case{h.options->captionsToggle, "CaptionsEnabled", false},
                   Case{h.options->captionsLargeToggle, "CaptionsLarge", false}}) {
        ASSERT_NE(c.toggle, nullptr) << c.key;
        EXPECT_EQ(c.toggle->isOn(), c.before) << c.key << ": the stored default shows";
        EXPECT_FALSE(platform::StoredSettings::HasKey(c.key)) << c.key << ": showing the page writes nothing";
        c.toggle->SetIsOn(!c.before);
        // The fallback of -1 tells an unwritten key from a stored 0. Rumble goes from on to off
        // and must store 0, which a fallback of 0 would hide.
        EXPECT_EQ(platform::StoredSettings::GetInt(c.key, -1), c.before ? 0 : 1) << c.key;
    }
    h.options->padSpeedSlider->SetValue(200);
    EXPECT_EQ(Controls::PadLookSpeed(), 200);
    EXPECT_EQ(h.options->padSpeedText->text, "200");
}

// A binding chosen in an earlier run: the house walks with the stored key from its start, and the old one is
// free.
TEST(HouseControlsPages, AKeyBoundInAnEarlierRunWalksTheHouse) {
    // The stored file has to exist before the house is built, since the house is given its path.
    // Declared first, it also outlives the house.
    const house_scenario::StoredChoice stored(Controls::StoreKey(Action::WalkForward), platform::KeyScancode(Key::I));
    house_scenario::HouseRun h(3, stored.path());
    ASSERT_TRUE(h.WaitForControl());
    auto walk = [&h](Key key) {
        const platform::Vector3 start = h.body->transform().position();
        for (int i = 0; i < 20; ++i)
            h.engine.RunFrame(house_scenario::kDt, [key](platform::Input& in) { in.SetKey(key, true); });
        h.engine.RunFrame(house_scenario::kDt, [key](platform::Input& in) { in.SetKey(key, false); });
        // Frames with no key let the body come to rest, so that leftover motion is counted in this
        // walk and does not shift the start of the next.
        for (int i = 0; i < 20; ++i) h.engine.RunFrame(house_scenario::kDt);
        return platform::Vector3::Distance(start, h.body->transform().position());
    };
    EXPECT_LT(walk(Key::W), 0.05f);
    EXPECT_GT(walk(Key::I), 1.0f);
}

// Every prompt for a key in the house in one form: the bound key in brackets, then what it does, in either
// language; the hide button's picture says the rest.
TEST(HouseControlsPages, EveryKeyPromptInTheHouseNamesItsKeyInBracketsBeforeWhatItDoes) {
    // Keyed by the name of the prompt's object, with the Chinese words first and the English
    // second.
    const std::map<std::string, std::pair<std::string, std::string>> expected = {
        {"PickupPromptEText", {"[E] 拾取", "[E] Pick up"}},
        {"DropPromptSpaceText", {"[Space] 丢弃", "[Space] Drop"}},
        {"DoorPromptEText", {"[E] 开门", "[E] Open"}},
        {"UsePromptEText", {"[E] 使用", "[E] Use"}},
        {"Label", {"[F] 按住挣脱", "[F] Hold to break free"}},
        {"PlayerBedHideButtonKey", {"[R]", "[R]"}},
        {"GuestBedHideButtonKey", {"[R]", "[R]"}},
        {"ChildBedHideButtonKey", {"[R]", "[R]"}},
    };
    house_scenario::HouseRun h(3);
    for (bool english : {false, true}) {
        // The prompts take their words as the house is built.
        menus::GameLanguage::Choose(english ? menus::Language::English : menus::Language::Chinese);
        h.engine.LoadSceneNow(1);
        h.engine.RunFrame(house_scenario::kDt);
        std::map<std::string, std::string> shown;
        for (auto* prompt : h.engine.scene().FindObjectsOfType<player::ControlPrompt>(true))
            shown[prompt->gameObject().name()] = prompt->Shown();
        // The sizes are compared before the loop, because indexing a map adds a missing name. A
        // prompt that is absent then reads as empty text and fails against its words, while an
        // extra one shows in the count.
        EXPECT_EQ(shown.size(), expected.size());
        for (const auto& [name, words] : expected)
            EXPECT_EQ(shown[name], english ? words.second : words.first) << name;
    }
    menus::GameLanguage::Choose(menus::Language::Chinese);
}
