/*
 * Writes the current language's words into a text widget and remembers which language it showed,
 * so that Update rewrites only after a change.
 */
#include "menus/LocalizedText.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace menus {

void LocalizedText::Awake() {
    if (!text) text = gameObject().GetComponent<platform::Text>();
}

void LocalizedText::OnEnable() { Show(); }

void LocalizedText::Update() {
    if (!shownOnce_ || GameLanguage::Current() != shown_) Show();
}

// Shows at once, because Update watches the language, not the words.
void LocalizedText::SetWords(Words next) {
    words = std::move(next);
    Show();
}

void LocalizedText::Show() {
    shown_ = GameLanguage::Current();
    shownOnce_ = true;
    if (text) text->text = shown_ == Language::English ? words.english : words.chinese;
}

}  // namespace menus
