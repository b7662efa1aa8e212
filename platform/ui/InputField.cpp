/*
 * Edits a line of text that is stored as UTF-8 while the caret counts code points, so every change
 * decodes the string, alters it and encodes it again. While focused, Update applies typed
 * characters first, then the deleting keys, the arrows and Return, and last places the caret.
 * Assign (whole texts) and Edit (single keystrokes) both store text and caret before they refresh
 * the widgets and raise onValueChanged. Both keep the caret between 0 and the text's length, which
 * the inserts and erases rely on.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/internal/UiSystem.h"
#include "platform/ui/Utf8.h"

namespace platform {

namespace {
std::u32string ToU32(const std::string& s) {
    const auto cps = Utf8::Decode(s);
    return {cps.begin(), cps.end()};
}
std::string FromU32(const std::u32string& s) { return Utf8::Encode({s.begin(), s.end()}); }
}  // namespace

void InputField::Start() { ShowText(); }

// Disabling during an edit ends it like any other loss of focus, so onEndEdit is still raised.
void InputField::OnDisable() {
    Selectable::OnDisable();
    if (focused_) DeactivateInputField();
}

int InputField::Length() const { return static_cast<int>(Utf8::Decode(text_).size()); }

void InputField::SetText(const std::string& text) { Assign(text, true); }

void InputField::SetTextWithoutNotify(const std::string& text) { Assign(text, false); }

// Cuts a text that is too long to the limit, where Edit refuses the change. The caret moves only
// if the new text is shorter than its index: at 5, it drops to 3 for "abc".
void InputField::Assign(const std::string& text, bool notify) {
    std::u32string next = ToU32(text);
    if (characterLimit > 0 && static_cast<int>(next.size()) > characterLimit)
        next.resize(static_cast<std::size_t>(characterLimit));
    const std::string encoded = FromU32(next);
    const bool changed = encoded != text_;
    text_ = encoded;
    caret_ = std::min(caret_, static_cast<int>(next.size()));
    ShowText();
    if (changed && notify) onValueChanged.Raise(text_);
}

void InputField::SetCaretPosition(int index) { caret_ = std::clamp(index, 0, Length()); }

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    // Activating a field that already has focus keeps the caret where it is and only restarts the
    // blink.
    if (!focused_) {
        focused_ = true;
        caret_ = Length();
    }
    focusTime_ = Time::unscaledTime();
    PlaceCaret();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so that a handler that deactivates the field again returns at once
    // instead of raising onEndEdit twice.
    focused_ = false;
    PlaceCaret();
    onEndEdit.Raise(text_);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Edit(std::u32string next, int caret) {
    if (characterLimit > 0 && static_cast<int>(next.size()) > characterLimit) return;
    text_ = FromU32(next);
    caret_ = caret;
    focusTime_ = Time::unscaledTime();  // the caret stays lit while typing
    ShowText();
    onValueChanged.Raise(text_);
}

void InputField::Update() {
    if (!focused_) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    for (char32_t cp : Utf8::Decode(UiSystem::Current().typedText())) {
        // Control characters are not inserted; Backspace, Delete and Return act through the key
        // checks below.
        if (cp < 0x20 || cp == 0x7F) continue;
        // Decoded afresh for each character, because the previous Edit has replaced text_ and its
        // event handler may have changed it again.
        std::u32string s = ToU32(text_);
        s.insert(s.begin() + caret_, cp);
        Edit(std::move(s), caret_ + 1);
    }
    if (Input::GetKeyDown(Key::Backspace) && caret_ > 0) {
        std::u32string s = ToU32(text_);
        s.erase(s.begin() + (caret_ - 1));
        Edit(std::move(s), caret_ - 1);
    }
    if (Input::GetKeyDown(Key::Delete) && caret_ < Length()) {
        std::u32string s = ToU32(text_);
        s.erase(s.begin() + caret_);
        Edit(std::move(s), caret_);
    }
    if (Input::GetKeyDown(Key::LeftArrow)) SetCaretPosition(caret_ - 1);
    if (Input::GetKeyDown(Key::RightArrow)) SetCaretPosition(caret_ + 1);
    if (Input::GetKeyDown(Key::Return)) {
        DeactivateInputField();
        return;
    }
    PlaceCaret();
}

void InputField::ShowText() {
    if (Alive(textComponent)) textComponent->text = text_;
    if (Alive(placeholder)) placeholder->SetEnabled(text_.empty());
}

void InputField::PlaceCaret() {
    if (!Alive(textComponent)) return;
    if (!Alive(caretObject_)) {
        if (!focused_) return;
        caretObject_ = &GameObject::Create("Caret", &textComponent->transform());
        auto& r = caretObject_->AddComponent<RectTransform>();
        // With anchors and pivot at the lower left, anchoredPosition is the offset from the text
        // rectangle's lower left corner.
        r.anchorMin = r.anchorMax = r.pivot = {0, 0};
        caretImage_ = &caretObject_->AddComponent<Image>();
        caretImage_->raycastTarget = false;
    }
    const Canvas* canvas = nullptr;
    const Rect area = RectTransform::CanvasRectOf(textComponent->gameObject(), &canvas);
    const float scale = canvas ? canvas->EffectiveScale() : 1;
    TextLayout layout;
    const float size = std::max(1.0f, std::round(static_cast<float>(textComponent->fontSize) * scale));
    // The layout works in screen pixels, so the area is scaled up here and the results are divided
    // by scale below.
    layout.Build(UiSystem::Current().font(), size, text_, {area.min * scale, area.max * scale},
                 textComponent->alignment, textComponent->wrap);
    // The index can equal Length(), the stop after the last character.
    const Vector2 stop = layout.carets()[static_cast<std::size_t>(std::clamp(caret_, 0, Length()))];
    auto* r = caretObject_->GetComponent<RectTransform>();
    // The bar is a whole number of pixels wide and at least one: at scale 1.5 it is 2 pixels, or
    // 1.33 units.
    r->sizeDelta = {std::max(1.0f, std::round(scale)) / scale, layout.lineHeight() / scale};
    r->anchoredPosition = {stop.x / scale - area.min.x,
                           (stop.y - (layout.lineHeight() - layout.ascent())) / scale - area.min.y};

    Color c = textComponent->color;
    const float period = caretBlinkRate > 0 ? 1 / caretBlinkRate : 0;
    // Lit for the first half of each period, counted from focusTime_: at rate 0.85 the period is
    // about 1.18 seconds, with 0.59 lit.
    const bool lit = period <= 0 || std::fmod(Time::unscaledTime() - focusTime_, period) < period * 0.5f;
    // The bar is hidden through its alpha, so the object stays for the next focus.
    c.a = focused_ && lit ? c.a : 0;
    caretImage_->color = c;
}

}  // namespace platform
