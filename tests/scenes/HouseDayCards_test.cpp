/*
 * Tests the cards that open each day, as painted pixels and as the house shows them, along with
 * the sounds that go with them. Some tests paint cards straight into memory at a chosen size and
 * measure their brightness, with or without a font. The others build the house and look at its
 * first card as it fades in, at the clips on its audio sources, and at the size of a card's
 * texture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "HouseRun.h"
#include "content/sounds/Sounds.h"
#include "days/DayManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/internal/UiSystem.h"
#include "scenes/HouseDayCards.h"

namespace {

using scenes::HouseDayCards;

// The first font that opens wins, in the order of the search paths. Null means that none did, and
// the callers assert on it, because a card painted without a font has no name.
std::shared_ptr<const platform::Font> OpenFont() {
    for (const std::string& path : platform::Font::DefaultSearchPaths())
        if (auto f = platform::Font::Open(path)) return f;
    return nullptr;
}

// Four bytes make a pixel, row after row from the top. The three weights add up to 1, so black
// gives 0 and full white 1.
float Luminance(const HouseDayCards::Picture& p, int x, int y) {
    const std::uint8_t* px = p.rgba.data() + (static_cast<std::size_t>(y) * p.width + x) * 4;
    return (0.3f * px[0] + 0.59f * px[1] + 0.11f * px[2]) / 255.0f;
}

// The share of pixels in rows [top, bottom) brighter than `level`.
float BrightShare(const HouseDayCards::Picture& p, float top, float bottom, float level) {
    // The band is given in shares of the height: 0.1 to 0.3 of 180 rows is rows 18 to 53. It must
    // hold at least one row, or the share would be a division by zero.
    int bright = 0, count = 0;
    for (int y = static_cast<int>(top * p.height); y < static_cast<int>(bottom * p.height); ++y)
        for (int x = 0; x < p.width; ++x, ++count) bright += Luminance(p, x, y) > level;
    return static_cast<float>(bright) / static_cast<float>(count);
}

TEST(DayCards, EachDayIsADarkPictureWithItsNameLetteredIn) {
    const auto font = OpenFont();
    ASSERT_NE(font, nullptr) << "the game's CJK font is part of the machine's packages";
    for (int day = 1; day <= HouseDayCards::kDays; ++day) {
        SCOPED_TRACE(day);
        const HouseDayCards::Picture lettered = HouseDayCards::Paint(day, font.get(), 320, 180);
        // The same card without a font is the control: its title band must have no bright pixel,
        // so the brightness in the lettered one comes from the name.
        const HouseDayCards::Picture bare = HouseDayCards::Paint(day, nullptr, 320, 180);
        ASSERT_EQ(lettered.rgba.size(), 320u * 180 * 4);
        float mean = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) mean += Luminance(lettered, x, y);
        EXPECT_LT(mean / (320 * 180), 0.15f);
        // The title band is bright only where the name is painted.
        EXPECT_GT(BrightShare(lettered, 0.1f, 0.3f, 0.5f), 0.03f);
        EXPECT_EQ(BrightShare(bare, 0.1f, 0.3f, 0.5f), 0.0f);
    }
    // Two days are compared so that one picture with a different title drawn from the same call
    // cannot pass unless the pixels differ at all.
    EXPECT_NE(HouseDayCards::Paint(1, font.get(), 64, 36).rgba, HouseDayCards::Paint(5, font.get(), 64, 36).rgba);
}

TEST(DayCards, TheHouseCardFadesInAsOneWithNothingDrawnOverItAtFullOpacity) {
    house_scenario::HouseRun house(1);
    auto* days = house.engine.scene().FindObjectOfType<days::DayManager>();
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->dayImages.size(), 5u);
    platform::Image* card = days->dayImages[0];

    bool checked = false;
    for (int i = 0; i < 90 && !checked; ++i) {
        house.engine.RunFrame(1.0f / 60);
        // Only a frame in the middle of the fade tells anything. Near full opacity a part drawn
        // too strongly over the card could not be told from one that fades with it.
        if (!card->gameObject().activeInHierarchy() || card->color.a < 0.2f || card->color.a > 0.8f) continue;
        EXPECT_EQ(card->sprite, HouseDayCards::Card(1)) << "a card shows its own day's picture";
        // Draw the widgets of this frame again to read what goes on the screen.
        house.engine.System<platform::UiSystem>().Render();
        const auto& quads = platform::Draw2D::frameQuads();
        // The size of the list stands for not found. The search keeps the last match, so the quads
        // after it are the ones drawn over the card.
        std::size_t cardQuad = quads.size();
        for (std::size_t q = 0; q < quads.size(); ++q)
            if (quads[q].texture == card->sprite) cardQuad = q;
        ASSERT_LT(cardQuad, quads.size());
        EXPECT_FLOAT_EQ(quads[cardQuad].color.a, card->color.a);
        // With the card at 0.4, a quad over it at 1 would stand there solid before the card itself
        // had come in.
        for (std::size_t q = cardQuad + 1; q < quads.size(); ++q) EXPECT_LE(quads[q].color.a, card->color.a);
        // The extra drawing was only for reading, so its quads are cleared away again.
        platform::Draw2D::ClearFrame();
        checked = true;
    }
    EXPECT_TRUE(checked) << "the first card never faded in";
}

// The toll rings out under the card; the wake-up starts with the gasp and ends on the boards.
TEST(DayCards, TheHouseDaySoundsAreTheirOwnAudibleClips) {
    house_scenario::HouseRun house(1);
    const auto* days = house.engine.scene().FindObjectOfType<days::DayManager>();
    ASSERT_NE(days, nullptr);
    ASSERT_TRUE(days->dayAudioSource && days->wakeUpAudioSource);
    struct Case {
        const platform::AudioClip* clip;
        const char* name;
        float minLength;
    };
    for (const Case& c : {Case{days->dayAudioSource->clip, "day_toll", 3.0f},
                          Case{days->wakeUpAudioSource->clip, "wake_up", 2.5f}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.clip, nullptr);
        EXPECT_EQ(c.clip->name(), c.name);
        EXPECT_GE(c.clip->length(), c.minLength);
        float peak = 0, early = 0;
        const auto& s = c.clip->samples();
        for (std::size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, std::abs(s[i]));
            // The loudest sample in the first tenth of the clip, which is the first 0.3 s of a 3 s
            // one.
            if (i < s.size() / 10) early = std::max(early, std::abs(s[i]));
        }
        EXPECT_GT(peak, 0.3f);
        // The upper bound keeps the peak short of full scale, and the lower one above keeps the
        // clip from being too faint to hear.
        EXPECT_LT(peak, 0.95f);
        EXPECT_GT(early, 0.05f) << "starts at once, not after a silence";
    }
}

}  // namespace

TEST(DayCards, TheTitlesDripsStopShortOfTheWordsUnderIt) {
    const auto font = OpenFont();
    ASSERT_NE(font, nullptr);
    // Bone white is the title and its drips; nothing else on a card is that pale.
    auto white = [](const HouseDayCards::Picture& p, int x, int y) {
        const std::uint8_t* px = p.rgba.data() + (static_cast<std::size_t>(y) * p.width + x) * 4;
        return px[0] > 110 && px[1] > 95 && px[2] > 80;
    };
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{768, 432}})
        for (int day = 1; day <= HouseDayCards::kDays; ++day) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " day " + std::to_string(day));
            const HouseDayCards::Picture card = HouseDayCards::Paint(day, font.get(), width, height);
            // The words' line: its letters stand up to nine tenths of their size over the baseline.
            const float baseline = 0.39f * static_cast<float>(height), size = 0.075f * static_cast<float>(height);
            // At a height of 720 the baseline is 280.8 and the size 54, so rows 232 to 280 are
            // searched; at 432 they are rows 139 to 168. One pale pixel in them fails the card.
            int touching = 0;
            for (int y = static_cast<int>(baseline - 0.9f * size); y <= static_cast<int>(baseline); ++y)
                for (int x = 0; x < width; ++x) touching += white(card, x, y);
            EXPECT_EQ(touching, 0) << "a drip runs into the words";
        }
}

TEST(DayCards, TheCardIsPaintedAtTheScreensSize) {
    house_scenario::HouseRun house(1);  // a headless screen of 1280 x 720
    // The house is built first, since it sets up the screen whose size the card must match.
    const platform::TextureId card = HouseDayCards::Card(2);
    ASSERT_NE(card, 0u);
    int width = 0, height = 0;
    ASSERT_TRUE(platform::Draw2D::TextureSize(card, width, height));
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 720);
}
