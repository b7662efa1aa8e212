/*
 * Measures the game's texts against the rectangles they are drawn in, in Chinese and English and
 * at two screen sizes. One test walks the objects of three loaded scenes; the other asks the
 * captions of a running scene for the line each sound would give. Both hand widget and text to
 * `Overflow`, which returns an empty string for a fit, so a failure prints the measured excess.
 * Screen size and stored settings are set through static calls, so their order around loading,
 * frames and measuring matters.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/sounds/Sounds.h"
#include "menus/Captions.h"
#include "menus/EnglishText.h"
#include "menus/GameLanguage.h"
#include "menus/LocalizedText.h"
#include "menus/TranslatedText.h"
#include "menus/SettingChoice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayedSound.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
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
            // A missing widget is passed over without counting, so only texts really measured add
            // to `checked`.
            auto check = [&](const platform::Text* widget, const menus::Words& words) {
                if (!widget) return;
                for (const std::string* text : {&words.chinese, &words.english}) {
                    ++checked;
                    EXPECT_EQ(Overflow(font, *widget, *text), "")
                        << "\"" << *text << "\" (" << o->name() << ") at " << size.first << " x " << size.second;
                }
            };
            if (auto* localized = o->GetComponent<menus::LocalizedText>()) check(localized->text, localized->words);
            // The text as written serves as the Chinese and its lookup as the English. The
            // temporary pair lives until `check` returns, so the pointers taken to its strings
            // stay valid.
            if (auto* translated = o->GetComponent<menus::TranslatedText>())
                check(o->GetComponent<platform::Text>(),
                      {translated->written(), menus::EnglishText::Of(translated->written())});
            // Each option is measured in the dropdown's caption, where it shows once chosen, not
            // only the option selected now.
            if (auto* choice = o->GetComponent<menus::SettingChoice>())
                for (const menus::Words& option : choice->options)
                    check(choice->dropdown ? choice->dropdown->captionText : nullptr, option);
        }
        // Without this a scene with no texts would pass. Each pair of words counts twice, so at
        // least 11 pairs are needed, at each screen size.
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

// Every sound the house captions, heard from behind on the right (the longest side there is), in both languages
// and both caption sizes, fits the house's caption line on both screens.
TEST(TextFit, EveryCaptionFitsItsLineInBothLanguagesAtBothSizesOnBothScreens) {
    const auto font = FirstFont();
    if (!font) GTEST_SKIP() << "no CJK font on this machine";
    platform::Engine engine({.headless = true, .seed = 1});
    scenes::RegisterAll(engine.scenes());
    engine.LoadSceneNow(1);
    auto* captions = engine.scene().FindObjectOfType<menus::Captions>(true);
    // The listener and the first line are dereferenced below, so the test has to stop here if
    // either is missing.
    ASSERT_TRUE(captions && captions->listener && !captions->lines.empty());
    const platform::Transform& eye = *captions->listener;
    // With the eye at the origin facing +z and +x to its right, this is (5, 0, -5), about 7.1
    // away.
    const platform::PlayedSound behindRight{.position = eye.position() - eye.forward() * 5 + eye.right() * 5,
                                            .spatialBlend = 1};
    int captioned = 0;
    for (const bool large : {false, true}) {
        platform::StoredSettings::SetInt(menus::Captions::kLargeKey, large ? 1 : 0);
        // A frame lets the captions take up the new size setting before their line is measured.
        engine.RunFrame(1.0f / 30);
        for (const char* language : {"zh", "en"}) {
            platform::StoredSettings::SetString(menus::GameLanguage::kKey, language);
            for (const platform::AudioClip& clip : content::Sounds::Instance().clips()) {
                platform::PlayedSound sound = behindRight;
                sound.clip = clip.name();
                const std::string line = captions->Line(sound);
                // An empty line marks a sound without a caption; it is neither measured nor
                // counted.
                if (line.empty()) continue;
                ++captioned;
                for (auto size : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
                    platform::Screen::SetSize(size.first, size.second);
                    EXPECT_EQ(Overflow(*font, *captions->lines.front(), line), "")
                        << "\"" << line << "\" large " << large << " at " << size.first << " x " << size.second;
                }
                platform::Screen::SetSize(1280, 720);
            }
        }
    }
    // A captioned sound counts once per size and language, four times in all, so passing takes at
    // least 11 of them.
    EXPECT_GT(captioned, 40) << "the captioned sounds were found";
}
