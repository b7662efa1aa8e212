/*
 * Fills a dropdown with two languages, shows the current one and passes each later choice to
 * GameLanguage.
 */
#include "menus/LanguageChoice.h"

#include "menus/GameLanguage.h"
#include "platform/core/Scene.h"
#include "platform/ui/Dropdown.h"

namespace menus {

void LanguageChoice::Start() {
    if (!dropdown) return;
    dropdown->ClearOptions();
    // The order follows the values of Language: entry 0 is Chinese, entry 1 English.
    dropdown->AddOptions({"中文", "English"});
    dropdown->SetValueWithoutNotify(static_cast<int>(GameLanguage::Current()));
    dropdown->onValueChanged.Subscribe(this, [](int index) {
        GameLanguage::Choose(index == static_cast<int>(Language::English) ? Language::English : Language::Chinese);
    });
}

void LanguageChoice::OnDestroy() {
    if (platform::Alive(dropdown)) dropdown->onValueChanged.Unsubscribe(this);
}

}  // namespace menus
