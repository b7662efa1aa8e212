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

namespace {

// Where a text would spill out of its rectangle on a screen of the current size; empty when it fits.
std::string Overflow(const platform::Font& font, const platform::Text& widget, const std::string& text) {
    const platform::Canvas* canvas = nullptr;
    const platform::Rect inCanvas = platform::RectTransform::CanvasRectOf(widget.gameObject(), &canvas);
    const float scale = canvas ? canvas->EffectiveScale() : 1;
    const platform::Rect rect{inCanvas.min * scale, inCanvas.max * scale};
    const float size = static_cast<float>(std::max(1L, std::lround(static_cast<float>(widget.fontSize) * scale)));
    // A control's prompt shows its key's name where "{key}" stands: the widest letter stands in for it.
    std::string shown = text;
    for (std::size_t at; (at = shown.find("{key}")) != std::string::npos;) shown.replace(at, 5, "W");
    platform::TextLayout layout;
    layout.Build(&font, size, shown, rect, widget.alignment, widget.wrap);
    float left = rect.min.x, right = rect.min.x;
    for (const auto& g : layout.glyphs()) {
        left = std::min(left, g.pen.x);
        right = std::max(right, g.pen.x + g.advance);
    }
    // A pixel of rounding either side is no overflow.
    if (left < rect.min.x - 1 || right > rect.max.x + 1)
        return "is " + std::to_string(static_cast<int>(right - left)) + " px wide in " +
               std::to_string(static_cast<int>(rect.width()));
    const float height = static_cast<float>(layout.lineCount()) * layout.lineHeight();
    if (height > rect.height() + 1)
        return "is " + std::to_string(layout.lineCount()) + " lines (" + std::to_string(static_cast<int>(height)) +
               " px) high in " + std::to_string(static_cast<int>(rect.height()));
    return "";
}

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

std::shared_ptr<const platform::Font> FirstFont() {
    for (const std::string& path : platform::Font::DefaultSearchPaths())
        if (auto font = platform::Font::Open(path)) return font;
    return nullptr;
}

}  // namespace

TEST(TextFit, EveryTextOfTheMenuTheHouseAndTheYardFitsItsRectangleInBothLanguagesOnBothScreens) {
    const auto font = FirstFont();
    if (!font) GTEST_SKIP() << "no CJK font on this machine";
    for (int scene : {0, 1, 2}) ExpectEveryTextFits(scene, *font);
}
