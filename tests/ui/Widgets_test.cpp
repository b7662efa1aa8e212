/*
 * Drives UI widgets with simulated mouse, key and text input and checks the state and events that
 * come back. A canvas scene is built inside the callback given to Load, which also stores raw
 * pointers to components of that scene for the test body to use. Handlers append event values to
 * vectors, and comparing a whole vector catches an extra or missing event as well as a wrong
 * value. Pointer positions share the pixel space of the widget rectangles, so a widget at {100,
 * 100} sized {200, 20} is hit from x 100 to 300.
 */
#include "UiFixture.h"

#include "platform/core/Key.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/DropdownOption.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace platform;

namespace {

TEST_F(UiFixture, ButtonTintFollowsItsStateAndOnlyAnInteractableButtonClicks) {
    Button* button = nullptr;
    Image* image = nullptr;
    CanvasGroup* group = nullptr;
    Load([&](Scene& s) {
        auto& canvas = MakeCanvas(s);
        group = &canvas.AddComponent<CanvasGroup>();
        auto& o = MakeWidget(s, "Crouch", canvas, {0, 0}, {100, 100});
        image = &o.AddComponent<Image>();
        button = &o.AddComponent<Button>();
    });
    EXPECT_EQ(button->targetGraphic, image);  // taken from its own object
    int clicks = 0;
    button->onClick.Subscribe(this, [&] { ++clicks; });

    // Start outside the 100 by 100 button, so the normal tint is seen before the hover.
    MouseMove({500, 500});
    EXPECT_EQ(image->tint(), button->colors.normalColor);
    MouseMove({50, 50});
    EXPECT_EQ(image->tint(), button->colors.highlightedColor);
    MouseDown({50, 50});
    EXPECT_EQ(image->tint(), button->colors.pressedColor);
    MouseUp({50, 50});
    EXPECT_EQ(clicks, 1);

    button->interactable = false;
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint(), button->colors.disabledColor);

    // With the button's own flag back on, the block can come only from the group on the parent
    // canvas.
    button->interactable = true;
    group->interactable = false;
    Click({50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());
}

TEST_F(UiFixture, ToggleSetWithoutNotifyFiresNoEventAndAClickFlipsIt) {
    Toggle* toggle = nullptr;
    Image* mark = nullptr;
    Load([&](Scene& s) {
        auto& canvas = MakeCanvas(s);
        auto& o = MakeWidget(s, "Music", canvas, {0, 0}, {40, 40});
        o.AddComponent<Image>();
        toggle = &o.AddComponent<Toggle>();
        mark = &MakeWidget(s, "Check", o, {5, 5}, {30, 30}).AddComponent<Image>();
        toggle->graphic = mark;
    });
    std::vector<bool> seen;
    toggle->onValueChanged.Subscribe(this, [&](bool on) { seen.push_back(on); });

    // Puts the toggle in a known off state. The empty check below covers this call and the next
    // one.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    toggle->SetIsOn(false);  // no change, no event
    EXPECT_TRUE(seen.empty());

    // The point also lies within the rectangle of the hidden check mark, a child of the toggle,
    // and must still flip the toggle.
    Click({20, 20});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->enabled());
    EXPECT_EQ(seen, std::vector<bool>{true});
}

// Builds a slider 200 pixels wide from x 100, so a pointer at x stands for the fraction (x - 100)
// / 200 of the range. The handler is subscribed after the fill is attached, so seen holds just
// what the test causes.
class SliderTest : public UiFixture {
protected:
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    std::vector<float> seen;
    void SetUp() override {
        Load([&](Scene& s) {
            auto& canvas = MakeCanvas(s);
            auto& o = MakeWidget(s, "Sensitivity", canvas, {100, 100}, {200, 20});
            o.AddComponent<Image>();
            slider = &o.AddComponent<Slider>();
            fill = MakeWidget(s, "Fill", o, {0, 0}, {0, 0}).GetComponent<RectTransform>();
            slider->fillRect = fill;
        });
        slider->onValueChanged.Subscribe(this, [&](float v) { seen.push_back(v); });
    }
};

TEST_F(SliderTest, ReportsAChangeOnlyWhenTheClampedValueDiffers) {
    slider->SetMinValue(1);  // the value 0 is pulled up to 1
    slider->SetMaxValue(100);
    EXPECT_EQ(seen, std::vector<float>{1});
    slider->SetValue(1);
    slider->SetValue(-5);  // clamps to 1 again: no change
    EXPECT_EQ(seen.size(), 1u);
    slider->SetValue(250);
    EXPECT_EQ(slider->value(), 100);
    // Moves the value but leaves seen alone, which is why 50 is missing from the list.
    slider->SetValueWithoutNotify(50);
    EXPECT_EQ(seen, (std::vector<float>{1, 100}));
    EXPECT_EQ(slider->value(), 50);
    // NaN is unequal to every number, so a plain test for a changed value would let it in. The
    // slider has to keep 50.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->value(), 50);
    // The fill's right anchor is the value's place in the range: (50 - 1) / (100 - 1), about
    // 0.495.
    EXPECT_NEAR(fill->anchorMax.x, 49.0f / 99, 1e-5f);
}

TEST_F(SliderTest, PressingAndDraggingAlongItSetsTheValue) {
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    MouseDown({150, 110});  // a quarter along
    EXPECT_FLOAT_EQ(slider->value(), 3);  // 2.5 rounds away from zero
    // 180 of 200 pixels is 0.9 of the range, which gives 9.
    MouseMove({280, 110});
    EXPECT_FLOAT_EQ(slider->value(), 9);
    MouseMove({600, 110});  // past the end: clamped
    MouseUp({600, 110});
    EXPECT_FLOAT_EQ(slider->value(), 10);
    // The release happens where the last move ended, so it adds no fourth event.
    EXPECT_EQ(seen, (std::vector<float>{3, 9, 10}));
}

class DropdownTest : public UiFixture {
protected:
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> seen;
    void SetUp() override {
        Load([&](Scene& s) {
            auto& canvas = MakeCanvas(s);
            auto& o = MakeWidget(s, "Preset", canvas, {100, 400}, {200, 30});
            o.AddComponent<Image>();
            dropdown = &o.AddComponent<Dropdown>();
            caption = &MakeWidget(s, "Caption", o, {0, 0}, {200, 30}).AddComponent<Text>();
            dropdown->captionText = caption;
        });
        // Options are filled in before the handler is subscribed, so any event this raises stays
        // out of seen.
        dropdown->ClearOptions();
        dropdown->AddOptions({"Random", "Preset1", "Preset2", "Preset3", "Preset4"});
        dropdown->onValueChanged.Subscribe(this, [&](int v) { seen.push_back(v); });
    }
};

TEST_F(DropdownTest, AClickOpensItsListAndAClickOnARowChoosesIt) {
    Click({150, 415});
    ASSERT_TRUE(dropdown->IsExpanded());
    // Rows of 30 pixels hang below the dropdown: the third (Preset2) spans y 310 to 340.
    const auto hits = ui().Raycast({150, 325});
    ASSERT_FALSE(hits.empty());
    // The hit may be a child of the row, so the option is looked for upwards from it.
    auto* row = hits.front()->GetComponentInParent<DropdownOption>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->index(), 2);

    Click({150, 325});
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text, "Preset2");
    EXPECT_EQ(seen, std::vector<int>{2});
    Frame();
    EXPECT_FALSE(dropdown->IsExpanded());
    // The spot that held the row must no longer catch the pointer once the list is gone.
    EXPECT_TRUE(ui().Raycast({150, 325}).empty());
}

TEST_F(DropdownTest, AClickBesideTheOpenListClosesItWithoutChoosing) {
    Click({150, 415});
    ASSERT_TRUE(dropdown->IsExpanded());
    Click({900, 100});
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(seen.empty());
}

TEST_F(DropdownTest, OutOfRangeIndicesAreClampedIntoTheOptions) {
    // Starting from 3 makes the clamp of -1 to 0 a real change. From 0 it would raise no event.
    dropdown->SetValueWithoutNotify(3);
    dropdown->SetValue(-1);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text, "Random");
    // Five options give a last index of 4, so setting 4 again afterwards changes nothing.
    dropdown->SetValue(99);
    EXPECT_EQ(dropdown->value(), 4);
    EXPECT_EQ(seen, (std::vector<int>{0, 4}));
    dropdown->SetValue(4);
    EXPECT_EQ(seen.size(), 2u);
}

class InputFieldTest : public UiFixture {
protected:
    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> changes, ends;
    void SetUp() override {
        Load([&](Scene& s) {
            auto& canvas = MakeCanvas(s);
            auto& o = MakeWidget(s, "Seed", canvas, {100, 100}, {300, 40});
            o.AddComponent<Image>();
            field = &o.AddComponent<InputField>();
            shown = &MakeWidget(s, "Text", o, {5, 5}, {290, 30}).AddComponent<Text>();
            shown->fontSize = 20;
            field->textComponent = shown;
        });
        // Both handlers are keyed by this, the same key that TearDown uses to remove them.
        field->onValueChanged.Subscribe(this, [&](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.Subscribe(this, [&](const std::string& t) { ends.push_back(t); });
    }
    // The scene outlives this fixture's vectors and ends the edit when it is torn down.
    void TearDown() override {
        field->onValueChanged.Unsubscribe(this);
        field->onEndEdit.Unsubscribe(this);
    }
    // Queues the text and then runs a frame, so the field has handled it by the time this returns.
    void Type(const std::string& text) {
        ui().AddTypedText(text);
        Frame();
    }
    // Down and up take a frame each, so two calls in a row with the same key count as two presses.
    void Press(Key key) {
        Frame([&](Input& in) { in.SetKey(key, true); });
        Frame([&](Input& in) { in.SetKey(key, false); });
    }
};

TEST_F(InputFieldTest, APressFocusesItAndTypedTextGoesInAtTheCaret) {
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    Click({200, 120});
    ASSERT_TRUE(field->isFocused());
    // The checks below also show that the text typed before focus was dropped, not held back until
    // now.
    Type("ab");
    Type("种子");
    EXPECT_EQ(field->text(), "ab种子");
    EXPECT_EQ(shown->text, "ab种子");
    // The caret counts characters, not bytes: the text is 4 characters but 8 bytes in UTF-8.
    EXPECT_EQ(field->caretPosition(), 4);

    // Two steps left take the caret from 4 to 2, between "b" and the first Chinese character.
    Press(Key::LeftArrow);
    Press(Key::LeftArrow);
    Press(Key::Backspace);  // removes "b", a whole character
    EXPECT_EQ(field->text(), "a种子");
    Type("x");
    EXPECT_EQ(field->text(), "ax种子");
    // Delete takes the character after the caret, which stands at 2 behind the "x".
    Press(Key::Delete);
    EXPECT_EQ(field->text(), "ax子");
    // Typed text raises one event per character, even when it arrives in one frame, and moving the
    // caret raises none.
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "ab种", "ab种子", "a种子", "ax种子", "ax子"}));

    Press(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"ax子"});
}

TEST_F(InputFieldTest, TheCaretStandsAfterTheTypedTextAndBlinks) {
    Click({200, 120});
    const GameObject* caret = field->caretObject();
    ASSERT_NE(caret, nullptr);
    const Rect empty = caret->GetComponent<RectTransform>()->worldRect();
    // The field starts at x 100 and its text 5 pixels further in, so an empty text puts the caret
    // near 105.
    EXPECT_NEAR(empty.min.x, 105, 1);
    Type("abc");
    const Rect after = caret->GetComponent<RectTransform>()->worldRect();
    EXPECT_GT(after.min.x, empty.min.x + 15);
    EXPECT_GT(after.height(), 15);

    // The loop must run long enough to meet both phases of the blink. It checks that each occurs,
    // not how long it lasts.
    bool lit = false, dark = false;
    for (int i = 0; i < 90; ++i) {
        Frame();
        (caret->GetComponent<Image>()->color.a > 0 ? lit : dark) = true;
    }
    EXPECT_TRUE(lit);
    EXPECT_TRUE(dark);
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndSetWithoutNotifyRaisesNothing) {
    field->SetTextWithoutNotify("1234");
    EXPECT_EQ(shown->text, "1234");
    EXPECT_TRUE(changes.empty());
    // Four characters are already there, so just the "5" of "5678" fits and the rest is dropped.
    field->characterLimit = 5;
    Click({200, 120});
    Type("5678");
    EXPECT_EQ(field->text(), "12345");
    // This point is outside the field, which spans x 100 to 400, and pressing there ends the edit
    // with one event.
    Click({900, 600});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"12345"});
    Type("9");
    EXPECT_EQ(field->text(), "12345");
}

}  // namespace
