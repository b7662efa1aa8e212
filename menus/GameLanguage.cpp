/*
 * Maps the stored language code to an enum and picks the matching text. Current reads the store on
 * each call and keeps no copy, so a choice made by Choose is seen by the next caller. An absent or
 * unknown code falls back to SystemDefault.
 */
#include "menus/GameLanguage.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/SystemLocale.h"

namespace menus {

namespace {
const char* Code(Language language) { return language == Language::English ? "en" : "zh"; }
}  // namespace

Language GameLanguage::SystemDefault() {
    // List order decides: fr, en, zh gives English, since fr matches neither code.
    for (const std::string& language : platform::SystemLocale::PreferredLanguages()) {
        if (language == "zh") return Language::Chinese;
        if (language == "en") return Language::English;
    }
    return Language::Chinese;
}

Language GameLanguage::Current() {
    if (!platform::StoredSettings::HasKey(kKey)) return SystemDefault();
    const std::string stored = platform::StoredSettings::GetString(kKey);
    if (stored == "zh") return Language::Chinese;
    if (stored == "en") return Language::English;
    platform::Log::WarningOnce("Settings: \"" + std::string(kKey) + "\" holds \"" + stored +
                               "\", which is no language of the game; using the system's");
    return SystemDefault();
}

void GameLanguage::Choose(Language language) {
    platform::StoredSettings::SetString(kKey, Code(language));
    platform::StoredSettings::Save();
}

// Returns a reference into `words`, which must outlive it.
const std::string& GameLanguage::Pick(const Words& words) {
    return Current() == Language::English ? words.english : words.chinese;
}

}  // namespace menus
