#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {

class GameObject;

// A one-line text entry. A press focuses it and puts the caret at the end; while focused it takes the typed
// text at the caret, Backspace and Delete remove a character, the arrows move the caret, and Return or a
// press elsewhere ends the edit. onValueChanged follows every change, onEndEdit the end of an edit. The caret
// is a thin blinking bar in the text's colour. The caret index counts characters, not bytes.
class InputField : public Selectable {
public:
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;  // shown while the text is empty
    int characterLimit = 0;          // 0: no limit
    float caretBlinkRate = 0.85f;    // blinks a second; 0 keeps it on
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int index);
    void ActivateInputField();
    void DeactivateInputField();
    // The caret's bar, created on the first focus.
    const GameObject* caretObject() const { return caretObject_; }

    void OnPointerClick(const PointerEventData& event) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Assign(const std::string& text, bool notify);
    void Edit(std::u32string next, int caret);
    void ShowText();
    void PlaceCaret();
    int Length() const;

    std::string text_;
    int caret_ = 0;
    bool focused_ = false;
    float focusTime_ = 0;
    GameObject* caretObject_ = nullptr;
    Image* caretImage_ = nullptr;
};

}  // namespace platform
