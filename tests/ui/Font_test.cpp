/*
 * Opens fonts directly, without a scene or the UI system. Damaged files must either be refused or
 * open with their unreadable glyphs reported as index 0, and the installed font must give
 * plausible metrics and pixels. The tests need an installed font that opens.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DamagedFonts.h"
#include "platform/ui/Font.h"

using platform::Font;

namespace {

TEST(Font, ADamagedFileIsRefusedWithoutReadingPastIt) {
    DamagedFonts fonts;
    ASSERT_TRUE(fonts.haveOriginal()) << "fonts-wqy-microhei is expected on this machine";
    for (const auto& [name, path] : fonts.Refused()) EXPECT_EQ(Font::Open(path), nullptr) << name;
    EXPECT_EQ(Font::Open("/nonexistent/font.ttc"), nullptr);
    // On Linux a folder can be opened for reading and fails only when read, so this is a different
    // path from the missing file above.
    EXPECT_EQ(Font::Open("/tmp"), nullptr) << "a folder";
}

TEST(Font, GlyphsThatCannotBeReadCountAsMissingAndDrawNothing) {
    DamagedFonts fonts;
    ASSERT_TRUE(fonts.haveOriginal());
    const auto font = Font::Open(fonts.GarbledOutlines());
    ASSERT_NE(font, nullptr) << "the tables are all there";
    // Only the outlines are spoilt and the character map is intact, so an index of 0 means the
    // outline was tried too. The second call must give the same answer.
    for (char32_t cp : {U'门', U'锁', U'A', U'7'}) {
        EXPECT_EQ(font->GlyphIndex(cp), 0) << static_cast<int>(cp);
        EXPECT_EQ(font->GlyphIndex(cp), 0) << "asked again";
    }
    EXPECT_GT(font->LineHeight(32), 0) << "lines are still laid out";
}

TEST(Font, TheInstalledFaceRastersCoverageInsideItsBox) {
    std::shared_ptr<const Font> font;
    for (const auto& path : Font::DefaultSearchPaths())
        if ((font = Font::Open(path))) break;
    ASSERT_NE(font, nullptr);
    EXPECT_GT(font->Ascent(32), 20);
    EXPECT_LT(font->Ascent(32), 32);
    EXPECT_GT(font->LineHeight(32), 32);
    const int glyph = font->GlyphIndex(U'门');
    ASSERT_NE(glyph, 0);
    EXPECT_GT(font->Advance(glyph, 32), 24);
    const Font::Box box = font->GlyphBox(glyph, 32);
    ASSERT_GT(box.width(), 16);
    ASSERT_GT(box.height(), 16);
    // Box coordinates grow downwards from the baseline, hence the negative top.
    EXPECT_LT(box.y0, 0) << "above the baseline";
    // The 0xAB fill counts as neither full nor empty below, so both counts can only come from
    // pixels the rasteriser wrote.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(box.width()) * box.height(), 0xAB);
    font->Rasterise(glyph, 32, pixels.data(), box.width(), box.height(), box.width());
    int full = 0, empty = 0;
    for (unsigned char p : pixels) {
        full += p == 255;
        empty += p == 0;
    }
    EXPECT_GT(full, 30);
    EXPECT_GT(empty, 30);
    EXPECT_EQ(font->GlyphIndex(U'\U0001F0A1'), 0) << "a playing card is not in the font";
    EXPECT_EQ(font->GlyphBox(glyph, 0).width(), 0) << "nothing is drawn at size 0";
}

}  // namespace
