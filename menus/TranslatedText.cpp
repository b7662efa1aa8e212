#include "menus/TranslatedText.h"

#include "menus/EnglishText.h"
#include "menus/GameLanguage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace menus {

void TranslatedText::Awake() {
    if (!text) text = gameObject().GetComponent<platform::Text>();
    if (text) written_ = shown_ = text->text;
}

void TranslatedText::OnEnable() { Follow(); }

void TranslatedText::Follow() {
    if (!text) return;
    const Language language = GameLanguage::Current();
    if (text->text == shown_ && language == shownLanguage_) return;
    // A text unlike the one shown last was written by the game since.
    if (text->text != shown_) written_ = text->text;
    shownLanguage_ = language;
    shown_ = language == Language::English ? EnglishText::Of(written_) : written_;
    text->text = shown_;
}

}  // namespace menus
