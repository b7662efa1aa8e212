#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "HouseRun.h"
#include "StoredChoice.h"
#include "menus/GameLanguage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

namespace {

// The house's words with `lang` and `language` as the system's locale (empty: unset) and `stored` as the
// player's choice (empty: none), printed for the parent to read. The system's languages are read once a
// process, so each case runs in a process of its own.
void ShowTheHouseWith(const char* lang, const char* language, const char* stored) {
    setenv("LANG", lang, 1);
    if (*language) {
        setenv("LANGUAGE", language, 1);
    } else {
        unsetenv("LANGUAGE");
    }
    std::string shown;
    {
        std::optional<house_scenario::StoredChoice> choice;
        if (*stored) choice.emplace(menus::GameLanguage::kKey, std::string(stored));
        house_scenario::HouseRun run(1, choice ? choice->path() : std::string());
        for (int i = 0; i < 3; ++i) run.engine.RunFrame(house_scenario::kDt);
        for (platform::GameObject* o : run.engine.scene().AllObjects())
            if (o->name() == "Sensitivity Row Text") shown = o->GetComponent<platform::Text>()->text;
    }
    std::fprintf(stderr, "shown: %s\n", shown.c_str());
    std::exit(0);
}

}  // namespace

TEST(SystemLanguage, UntilThePlayerChoosesTheFirstOfTheSystemsLanguagesTheGameHasDecidesAndChineseWithoutOne) {
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    struct Case {
        const char* lang;
        const char* language;
        const char* stored;
        const char* shown;
    };
    for (Case c : {Case{"en_GB.UTF-8", "", "", "Look speed"}, Case{"zh_CN.UTF-8", "", "", "灵敏度"},
                   Case{"fr_FR.UTF-8", "fr:en", "", "Look speed"}, Case{"de_DE.UTF-8", "de", "", "灵敏度"},
                   Case{"C.UTF-8", "", "", "灵敏度"}, Case{"en_US.UTF-8", "", "zh", "灵敏度"},
                   Case{"zh_TW.UTF-8", "", "en", "Look speed"}}) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.language + " stored " + c.stored);
        EXPECT_EXIT(ShowTheHouseWith(c.lang, c.language, c.stored), ::testing::ExitedWithCode(0),
                    std::string("shown: ") + c.shown + "\n");
    }
}
