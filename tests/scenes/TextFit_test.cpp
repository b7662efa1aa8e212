#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "menus/EnglishText.h"
#include "menus/LocalizedText.h"
#include "menus/TranslatedText.h"
#include "menus/SettingChoice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "scenes/Scenes.h"

#include "TextOverflow.h"

namespace {

using text_fit::FirstFont;
using text_fit::Overflow;

// Every text a player reads in a scene, in both languages: the labels and the dropdowns' options.
void ExpectEveryTextFits(int sceneIndex, const platform::Font& font) {
    for (auto size : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
        platform::Engine engine({.headless = true, .seed = 1});
        scenes::RegisterAll(engine.scenes());
        engine.LoadSceneNow(sceneIndex);
        platform::Screen::SetSize(size.first, size.second);
        int checked = 0;
        for (platform::GameObject* o : engine.scene().AllObjects()) {
            auto check = [&](const platform::Text* widget, const menus::Words& words) {
                if (!widget) return;
                for (const std::string* text : {&words.chinese, &words.english}) {
                    ++checked;
                    EXPECT_EQ(Overflow(font, *widget, *text), "")
                        << "\"" << *text << "\" (" << o->name() << ") at " << size.first << " x " << size.second;
                }
            };
            if (auto* localized = o->GetComponent<menus::LocalizedText>()) check(localized->text, localized->words);
            if (auto* translated = o->GetComponent<menus::TranslatedText>())
                check(o->GetComponent<platform::Text>(),
                      {translated->written(), menus::EnglishText::Of(translated->written())});
            if (auto* choice = o->GetComponent<menus::SettingChoice>())
                for (const menus::Words& option : choice->options)
                    check(choice->dropdown ? choice->dropdown->captionText : nullptr, option);
        }
        EXPECT_GT(checked, 20) << "the scene's texts were found";
        platform::Screen::SetSize(1280, 720);
    }
}

}  // namespace

TEST(TextFit, EveryTextOfTheMenuTheHouseAndTheYardFitsItsRectangleInBothLanguagesOnBothScreens) {
    const auto font = FirstFont();
    if (!font) GTEST_SKIP() << "no CJK font on this machine";
    for (int scene : {0, 1, 2}) ExpectEveryTextFits(scene, *font);
}
