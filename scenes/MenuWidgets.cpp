/*
 * Makes the menu's widgets from bare objects, so that pages and panels share one look and one set
 * of measures. Widget gives an object its anchor and size, Fill a coloured image and Caption a
 * text; the public functions combine these and return what the caller will wire. Toggles,
 * dropdowns, input fields and sliders start from RowWidget, and some then resize its right half.
 * Words pass through Localize, so a text either follows the language or is left to its owner.
 */
#include "scenes/MenuWidgets.h"

#include "menus/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/Layers.h"

namespace scenes {

using platform::GameObject;
using platform::Vector2;

namespace {

const platform::Color kPale{0.9f, 0.86f, 0.78f, 1};
const platform::Color kBox{0.08f, 0.07f, 0.07f, 0.85f};
const platform::Color kWidget{0.22f, 0.19f, 0.18f, 1};
const platform::Color kGold{0.95f, 0.75f, 0.3f, 1};
constexpr int kFont = 24;

// The position is an offset from the anchor to the widget's centre, so a widget anchored to the
// top of its panel needs a negative y.
GameObject& Widget(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position) {
    GameObject& o = GameObject::Create(name, &parent.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetFixed(anchor, size, position);
    return o;
}

// A text that follows the language choice; empty words leave the text to whoever owns it.
void Localize(platform::Text& t, const menus::Words& words) {
    // Leaving before the component is added matters: a LocalizedText on a dropdown's or slider's
    // text would compete with the value written there.
    if (words.chinese.empty() && words.english.empty()) return;
    auto& localized = t.gameObject().AddComponent<menus::LocalizedText>();
    localized.text = &t;
    localized.words = words;
    // The text is set here too, so it is right before the component has had a chance to run.
    t.text = menus::GameLanguage::Pick(words);
}

platform::Text& Caption(GameObject& parent, const menus::Words& text, platform::TextAnchor alignment, float leftMargin = 0,
                        float rightMargin = 0) {
    GameObject& o = GameObject::Create(parent.name() + " Text", &parent.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetStretch(leftMargin, 0, rightMargin, 0);
    auto& t = o.AddComponent<platform::Text>();
    Localize(t, text);
    t.fontSize = kFont;
    t.color = kPale;
    t.alignment = alignment;
    // Captions stay on one line; a long one runs on past its box and does not break into the row
    // below.
    t.wrap = false;
    // Captions lie on top of buttons and fields, which have to get the pointer themselves.
    t.raycastTarget = false;
    return t;
}

platform::Image& Fill(GameObject& o, platform::Color color) {
    auto& image = o.AddComponent<platform::Image>();
    image.color = color;
    return image;
}

// A row of a panel: the caption over its left half, the widget's own object over the right half.
GameObject& RowWidget(GameObject& panel, const std::string& name, const menus::Words& text, Vector2 position) {
    GameObject& row = Widget(panel, name + " Row", {0.5f, 1}, {560, 44}, position);
    // The caption ends short of the widget, the widest of which (a dropdown) starts 300 in.
    Caption(row, text, platform::TextAnchor::MiddleLeft, 20, 270);
    // In a row 560 wide the centre is at 560 - 140 = 420, so the 240 wide widget spans 300 to 540.
    // The caption ends at 560 - 270 = 290, which leaves 10 between them.
    return Widget(row, name, {1, 0.5f}, {240, 40}, {-140, 0});
}

}  // namespace

GameObject& MenuWidgets::Canvas(const std::string& name, int sortOrder) {
    GameObject& o = GameObject::Create(name);
    o.SetLayer(Layers::UI);
    auto& canvas = o.AddComponent<platform::Canvas>();
    // The sizes and positions given to the widgets are in units of this 1280 by 720 screen.
    canvas.referenceResolution = {1280, 720};
    canvas.sortOrder = sortOrder;
    return o;
}

GameObject& MenuWidgets::Group(GameObject& parent, const std::string& name) {
    GameObject& o = GameObject::Create(name, &parent.transform());
    o.SetLayer(Layers::UI);
    // The group covers its parent completely, so anchors inside it act as they would on the
    // parent. It has no image and serves to show or hide its children together.
    o.AddComponent<platform::RectTransform>().SetStretch();
    return o;
}

GameObject& MenuWidgets::Panel(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 position) {
    GameObject& o = Widget(parent, name, anchor, size, position);
    Fill(o, kBox);
    return o;
}

platform::Text& MenuWidgets::Label(GameObject& parent, const std::string& name, const menus::Words& text, int fontSize,
                                   Vector2 anchor, Vector2 size, Vector2 position) {
    auto& t = Widget(parent, name, anchor, size, position).AddComponent<platform::Text>();
    Localize(t, text);
    t.fontSize = fontSize;
    t.color = kPale;
    t.alignment = platform::TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    return t;
}

platform::Button& MenuWidgets::Button(GameObject& panel, const std::string& name, const menus::Words& text,
                                      Vector2 position, float width) {
    GameObject& o = Widget(panel, name, {0.5f, 1}, {width, 44}, position);
    auto& button = o.AddComponent<platform::Button>();
    // The background is also the graphic the button tints, so it is made in the same step.
    button.targetGraphic = &Fill(o, kWidget);
    Caption(o, text, platform::TextAnchor::MiddleCenter);
    return button;
}

platform::Toggle& MenuWidgets::Toggle(GameObject& panel, const std::string& name, const menus::Words& text,
                                      Vector2 position) {
    GameObject& o = RowWidget(panel, name, text, position);
    // The box shrinks to 40 square, and its centre moves to 560 - 40 = 520. It spans 500 to 540,
    // so its right edge still lines up with the other widgets.
    o.GetComponent<platform::RectTransform>()->sizeDelta = {40, 40};
    o.GetComponent<platform::RectTransform>()->anchoredPosition = {-40, 0};
    auto& toggle = o.AddComponent<platform::Toggle>();
    toggle.targetGraphic = &Fill(o, kWidget);
    GameObject& mark = Widget(o, name + " Check", {0.5f, 0.5f}, {24, 24}, {});
    auto& check = Fill(mark, kPale);
    check.raycastTarget = false;
    // The check mark is the part that shows the state; the box behind it stays visible either way.
    toggle.graphic = &check;
    return toggle;
}

platform::Dropdown& MenuWidgets::Dropdown(GameObject& panel, const std::string& name, const menus::Words& text,
                                          Vector2 position) {
    GameObject& o = RowWidget(panel, name, text, position);
    auto& dropdown = o.AddComponent<platform::Dropdown>();
    dropdown.targetGraphic = &Fill(o, kWidget);
    // Empty words keep the caption out of the language handling, since the dropdown writes the
    // chosen option into it.
    dropdown.captionText = &Caption(o, {}, platform::TextAnchor::MiddleLeft, 12);
    return dropdown;
}

platform::InputField& MenuWidgets::InputField(GameObject& panel, const std::string& name, const menus::Words& text,
                                              const menus::Words& placeholder, Vector2 position) {
    GameObject& o = RowWidget(panel, name, text, position);
    auto& field = o.AddComponent<platform::InputField>();
    field.targetGraphic = &Fill(o, kWidget);
    // The typed text and the hint lie in the same place with the same margin. The hint is fainter
    // and follows the language; the typed text must not.
    field.textComponent = &Caption(o, {}, platform::TextAnchor::MiddleLeft, 12);
    platform::Text& hint = Caption(o, placeholder, platform::TextAnchor::MiddleLeft, 12);
    hint.color = {kPale.r, kPale.g, kPale.b, 0.4f};
    field.placeholder = &hint;
    field.characterLimit = 32;
    return field;
}

// `valueText` must not be null: it is written without a check. The label behind it starts empty,
// and the caller puts the number in.
platform::Slider& MenuWidgets::Slider(GameObject& panel, const std::string& name, const menus::Words& text,
                                      Vector2 position, platform::Text** valueText) {
    GameObject& o = RowWidget(panel, name, text, position);
    // The centre is at 560 - 150 = 410 and the width 160, so the slider spans 330 to 490. The
    // value's label begins at 504, which clears the handle: that is 14 wide and sticks out 7 at
    // the far end.
    o.GetComponent<platform::RectTransform>()->sizeDelta = {160, 24};
    o.GetComponent<platform::RectTransform>()->anchoredPosition = {-150, 0};
    auto& slider = o.AddComponent<platform::Slider>();
    slider.targetGraphic = &Fill(o, kWidget);
    GameObject& fill = GameObject::Create(name + " Fill", &o.transform());
    fill.SetLayer(Layers::UI);
    // The slider sets the anchors of both; the sizes add to them.
    slider.fillRect = &fill.AddComponent<platform::RectTransform>();
    slider.fillRect->sizeDelta = {0, 0};
    Fill(fill, {0.55f, 0.4f, 0.3f, 1}).raycastTarget = false;
    GameObject& handle = Widget(o, name + " Handle", {0, 0.5f}, {14, 10}, {});
    slider.handleRect = handle.GetComponent<platform::RectTransform>();
    Fill(handle, kPale).raycastTarget = false;
    *valueText = &Label(o, name + " Value", {}, kFont, {1, 0.5f}, {60, 40}, {44, 0});
    return slider;
}

// An ordinary button with a gold bar along its foot. `mark` must not be null; it receives the bar,
// so the caller can show it for the open page and hide it for the others.
platform::Button& MenuWidgets::Tab(GameObject& panel, const std::string& name, const menus::Words& text,
                                   Vector2 position, float width, GameObject** mark) {
    platform::Button& tab = Button(panel, name, text, position, width);
    // The bar is 8 shorter than the tab on each side. With its centre 2 above the lower edge and a
    // height of 4, it rests exactly on that edge.
    GameObject& bar = Widget(tab.gameObject(), name + " Mark", {0.5f, 0}, {width - 16, 4}, {0, 2});
    Fill(bar, kGold).raycastTarget = false;
    *mark = &bar;
    return tab;
}

GameObject& MenuWidgets::FocusMark(GameObject& panel) {
    // The mark stands outside the panel: 8 wide about -14, it spans 18 to 10 left of the panel's
    // edge and covers no button.
    GameObject& o = Widget(panel, panel.name() + " Focus", {0, 0.5f}, {8, 40}, {-14, 0});
    Fill(o, kGold).raycastTarget = false;
    // It starts hidden, so nothing looks chosen until the navigation that holds it shows it.
    o.SetActive(false);
    return o;
}

}  // namespace scenes
