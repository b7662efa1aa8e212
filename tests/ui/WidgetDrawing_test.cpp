/*
 * Checks what widgets hand to the renderer by reading the quads recorded for a frame, without
 * drawing to a real screen. The first tests cover images, opacity, order and tint; the TextDraw
 * tests cover glyph quads, line layout, the boxes that stand in for missing glyphs, and the glyph
 * atlas. A quad with texture 0 has no glyph image behind it, which is how the tests tell boxes
 * from glyphs. Tests that swap the font put the default search paths back at their end.
 */
#include "UiFixture.h"

#include "DamagedFonts.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// Half a pixel of slack on each side allows for glyph quads placed at fractional positions.
bool Inside(const Draw2D::QuadRecord& q, const Rect& r) {
    return q.min.x >= r.min.x - 0.5f && q.min.y >= r.min.y - 0.5f && q.max.x <= r.max.x + 0.5f &&
           q.max.y <= r.max.y + 0.5f;
}

// Sum of the atlas coverage under a quad's texture coordinates.
int Coverage(const Draw2D::QuadRecord& q) {
    int w = 0, h = 0;
    // A quad whose texture is unknown, such as a box side, counts as no coverage.
    if (!Draw2D::TextureSize(q.texture, w, h)) return 0;
    const auto& pixels = Draw2D::TexturePixels(q.texture);
    int sum = 0;
    const int x0 = static_cast<int>(q.uvMin.x * w), x1 = static_cast<int>(q.uvMax.x * w);
    // v runs upwards while pixel rows run downwards, so the two ends swap: uvMax.y = 1 gives row
    // 0, and uvMin.y = 0 gives h as the end row.
    const int y0 = static_cast<int>((1 - q.uvMax.y) * h), y1 = static_cast<int>((1 - q.uvMin.y) * h);
    // Pixels are four bytes each and coverage is in the fourth, alpha.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += pixels[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
    return sum;
}

TEST_F(UiFixture, AFilledImageDrawsOnlyItsFillAmountFromItsOrigin) {
    Image* bar = nullptr;
    Load([&](Scene& s) {
        bar = &MakeWidget(s, "Progress", MakeCanvas(s), {100, 100}, {200, 20}).AddComponent<Image>();
        bar->type = Image::Type::Filled;
    });
    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        float amount;
        Rect expected;
    };
    // The bar is 200 by 20 at (100, 100). A quarter of the width is 50, giving x 100 to 150 from
    // the start or 250 to 300 from the end; half of the height is 10. The amount of 7 must be held
    // to 1 and fill the bar exactly.
    for (const Case& c : {Case{Image::FillMethod::Horizontal, Image::FillOrigin::Start, 0.25f, {{100, 100}, {150, 120}}},
                          Case{Image::FillMethod::Horizontal, Image::FillOrigin::End, 0.25f, {{250, 100}, {300, 120}}},
                          Case{Image::FillMethod::Vertical, Image::FillOrigin::Start, 0.5f, {{100, 100}, {300, 110}}},
                          Case{Image::FillMethod::Horizontal, Image::FillOrigin::Start, 7.0f, {{100, 100}, {300, 120}}}}) {
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->SetFillAmount(c.amount);
        const auto quads = DrawFrame();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].min, c.expected.min);
        EXPECT_EQ(quads[0].max, c.expected.max);
    }
    // An empty bar must give no quad at all, not one of zero width.
    bar->SetFillAmount(0);
    EXPECT_TRUE(DrawFrame().empty());
}

TEST_F(UiFixture, OpacityGroupsMultiplyIntoEveryWidgetOfThePanel) {
    CanvasGroup* outer = nullptr;
    Load([&](Scene& s) {
        auto& canvas = MakeCanvas(s);
        auto& panel = MakeWidget(s, "Panel", canvas, {0, 0}, {400, 400});
        outer = &panel.AddComponent<CanvasGroup>();
        outer->alpha = 0.5f;
        auto& inner = MakeWidget(s, "Inner", panel, {0, 0}, {100, 100});
        inner.AddComponent<CanvasGroup>().alpha = 0.5f;
        inner.AddComponent<Image>().color = {1, 0, 0, 0.8f};
    });
    auto quads = DrawFrame();
    ASSERT_EQ(quads.size(), 1u);
    // The image's own alpha is multiplied by both groups: 0.8 * 0.5 * 0.5 = 0.2. The colour
    // channels are left as they are.
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(quads[0].color.r, 1);
    outer->alpha = 0;
    EXPECT_TRUE(DrawFrame().empty());
}

TEST_F(UiFixture, CanvasesDrawInSortOrderAndChildrenOverTheirParents) {
    Load([&](Scene& s) {
        // The canvas that draws last is created first, so creation order alone would fail the
        // checks.
        auto& top = MakeCanvas(s, "Top", 10);
        MakeWidget(s, "TopImage", top, {0, 0}, {10, 10}).AddComponent<Image>().color = {0, 0, 1, 1};
        auto& bottom = MakeCanvas(s, "Bottom", -1);
        auto& parent = MakeWidget(s, "Parent", bottom, {0, 0}, {10, 10});
        parent.AddComponent<Image>().color = {1, 0, 0, 1};
        MakeWidget(s, "Child", parent, {0, 0}, {10, 10}).AddComponent<Image>().color = {0, 1, 0, 1};
    });
    const auto quads = DrawFrame();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(quads[1].color, Color(0, 1, 0, 1));
    EXPECT_EQ(quads[2].color, Color(0, 0, 1, 1));
}

TEST_F(UiFixture, AButtonTintMultipliesTheGameColourOfItsImage) {
    Image* image = nullptr;
    Load([&](Scene& s) {
        auto& o = MakeWidget(s, "Button", MakeCanvas(s), {0, 0}, {50, 50});
        image = &o.AddComponent<Image>();
        o.AddComponent<Button>().interactable = false;
    });
    // Set after loading and not by the button, so the tint has to be applied on top of whatever
    // colour the game chose.
    image->color = {0.5f, 0.5f, 0.5f, 1};
    // Moves the pointer well off the 50 by 50 button, so that only the non-interactable tint is in
    // play.
    MouseMove({500, 500});
    const auto quads = DrawFrame();
    ASSERT_EQ(quads.size(), 1u);
    // That tint is 0.78 for colour and 0.5 for alpha, so the grey becomes 0.39 and the full alpha
    // 0.5.
    EXPECT_FLOAT_EQ(quads[0].color.r, 0.5f * 0.78f);
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);
}

TEST_F(UiFixture, ARawImageShowsItsTextureWithItsUvRect) {
    RawImage* map = nullptr;
    Load([&](Scene& s) {
        map = &MakeWidget(s, "MiniMap", MakeCanvas(s), {1000, 500}, {256, 256}).AddComponent<RawImage>();
    });
    // The handle is only compared, and its pixels are not read, so no texture has to be created
    // for it.
    map->texture = 42;
    map->uvRect = {{0.25f, 0}, {0.75f, 1}};
    const auto quads = DrawFrame();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, 42u);
    EXPECT_EQ(quads[0].uvMin, Vector2(0.25f, 0));
    EXPECT_EQ(quads[0].max, Vector2(1256, 756));
}

// One text at size 32 in a rectangle 400 wide and 100 high; each test sets its own string before
// drawing.
class TextDraw : public UiFixture {
protected:
    Text* text = nullptr;
    Rect area{{200, 300}, {600, 400}};
    void SetUp() override {
        Load([&](Scene& s) {
            text = &MakeWidget(s, "Hint", MakeCanvas(s), area.min, area.size()).AddComponent<Text>();
            text->fontSize = 32;
        });
    }
};

TEST_F(TextDraw, ChineseTextRastersGlyphsInsideItsRectangle) {
    ASSERT_NE(ui().font(), nullptr) << "fonts-wqy-microhei is expected on this machine";
    text->text = "按住F解除陷阱";
    text->color = {1, 0.9f, 0.8f, 1};
    const auto quads = DrawFrame();
    // The string has seven characters, and each gives one quad.
    ASSERT_EQ(quads.size(), 7u);
    for (const auto& q : quads) {
        EXPECT_TRUE(Inside(q, area)) << q.min.x << "," << q.min.y << " " << q.max.x << "," << q.max.y;
        EXPECT_EQ(q.texture, ui().atlas().texture());
        // The sum must pass 5100, the worth of 20 fully covered pixels, so an empty atlas cell
        // fails.
        EXPECT_GT(Coverage(q), 255 * 20) << "the glyph's pixels are on the atlas under its texture coordinates";
        EXPECT_EQ(q.color, text->color);
    }
    // Left to right along one baseline.
    for (std::size_t i = 1; i < quads.size(); ++i) EXPECT_GT(quads[i].min.x, quads[i - 1].min.x);
}

TEST_F(TextDraw, AlignmentAndWrappingPlaceLinesInTheRectangle) {
    text->text = "一二三四五六七八九十一二三四五六";  // 16 characters of 32 px: two lines in 400 px
    // Twelve characters take 384 px and a thirteenth would pass 400, so the second line holds the
    // other four.
    text->alignment = TextAnchor::LowerRight;
    auto quads = DrawFrame();
    ASSERT_EQ(text->layout().lineCount(), 2);
    float right = 0, bottom = 1e9f;
    for (const auto& q : quads) {
        EXPECT_TRUE(Inside(q, area));
        right = std::max(right, q.max.x);
        bottom = std::min(bottom, q.min.y);
    }
    // The margins of 8 and 12 px leave room for the blank space around a glyph inside its advance
    // and line.
    EXPECT_GT(right, area.max.x - 8);
    EXPECT_LT(bottom, area.min.y + 12);

    text->wrap = false;
    text->text = "one two\nthree";
    text->alignment = TextAnchor::UpperLeft;
    // Drawn only to bring the layout up to date with the new text; the quads are not needed.
    DrawFrame();
    EXPECT_EQ(text->layout().lineCount(), 2);
    const auto& carets = text->layout().carets();
    // One caret stands before each of the 13 characters, newline included, and one after the last.
    // The newline is character 7, so caret 8 opens the second line.
    ASSERT_EQ(carets.size(), 14u);
    EXPECT_EQ(carets[8].x, area.min.x);   // "three" starts the second line
    EXPECT_LT(carets[8].y, carets[0].y);
}

TEST_F(TextDraw, ACharacterTheFontLacksIsDrawnAsAHollowBox) {
    ASSERT_NE(ui().font(), nullptr);
    text->text = "\xF0\x9F\x82\xA1";  // a playing card, not in the font
    const auto quads = DrawFrame();
    // The hollow box is four untextured quads, one for each side.
    ASSERT_EQ(quads.size(), 4u);
    for (const auto& q : quads) {
        EXPECT_EQ(q.texture, 0u);
        EXPECT_TRUE(Inside(q, area));
    }
}

TEST_F(TextDraw, WithoutAUsableFontOneWarningIsLoggedAndTextsAreBoxes) {
    DamagedFonts fonts;
    std::vector<DamagedFonts::Case> cases = fonts.Refused();
    // A path that does not exist joins the damaged files, so both kinds of failure go through the
    // same checks.
    cases.insert(cases.begin(), {"missing", "/nonexistent/font.ttc"});
    text->text = "门锁";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        ui().UseFont({cases[i].path});
        // Several frames for each font show that the warning comes once per UseFont and not once
        // per frame.
        for (int frame = 0; frame < 3; ++frame) {
            const auto quads = DrawFrame();
            // Two characters with four box sides each make eight quads.
            EXPECT_EQ(quads.size(), 8u) << cases[i].name;
            for (const auto& q : quads) EXPECT_EQ(q.texture, 0u) << cases[i].name;
        }
        // The log is not cleared between cases, so the total goes up by one with each: 1 after the
        // first, 2 after the second.
        EXPECT_EQ(engine.log().Count("no CJK font found"), i + 1) << cases[i].name;
    }
    ui().UseFont(Font::DefaultSearchPaths());
}

TEST_F(TextDraw, AFontWithUnreadableGlyphsDrawsThemAsBoxesWithoutAWarning) {
    DamagedFonts fonts;
    ASSERT_TRUE(fonts.haveOriginal());
    ui().UseFont({fonts.GarbledOutlines()});
    text->text = "门锁";
    const auto quads = DrawFrame();
    EXPECT_EQ(quads.size(), 8u);
    for (const auto& q : quads) EXPECT_EQ(q.texture, 0u);
    // This font does open, so the boxes come from single glyphs that fail and the warning about
    // having no font must not appear.
    EXPECT_EQ(engine.log().Count("no CJK font found"), 0u);
    ui().UseFont(Font::DefaultSearchPaths());
}

TEST_F(TextDraw, AFullAtlasIsResetAndGrownBetweenFramesSoEveryGlyphStillDraws) {
    ASSERT_NE(ui().font(), nullptr);
    const int before = ui().atlas().size();
    std::string many;
    for (char32_t cp = 0x4E00; cp < 0x4E00 + 400; ++cp) {
        // Encodes the code point as three UTF-8 bytes, which fits the whole range used here:
        // 0x4E00 becomes E4 B8 80. The closing 0 ends the string for the append below.
        char buf[4] = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                       static_cast<char>(0x80 | (cp & 0x3F)), 0};
        many += buf;
    }
    text->fontSize = 40;
    text->text = many;
    // DrawFrame runs the drawing step twice and returns the quads of the second pass, so the first
    // may overflow the atlas and the second must find it already enlarged.
    const auto quads = DrawFrame();
    EXPECT_GT(ui().atlas().size(), before);
    int textured = 0;
    // Counts atlas quads instead of all quads, because a character the font lacks adds four
    // untextured ones.
    for (const auto& q : quads) textured += q.texture == ui().atlas().texture() ? 1 : 0;
    EXPECT_GE(textured, 390);  // a few of the range are not in the font and draw as boxes
    for (const auto& q : quads) {
        if (q.texture) {
            // Texture coordinates left over from the smaller atlas would point at the wrong
            // pixels, so each textured quad must cover some ink.
            EXPECT_GT(Coverage(q), 0);
        }
    }
}

}  // namespace
