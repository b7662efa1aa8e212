/*
 * Checks how anchors, pivot, size and offset become rectangles. The parameterised cases call
 * Resolve with a parent rectangle given by hand, so no canvas is involved; the other tests go
 * through real canvases to cover nesting, scale factors and the way back from a screen point to
 * local units. Rectangles have their origin at the lower left, with y upwards.
 */
#include "UiFixture.h"

#include "platform/core/Screen.h"

using namespace platform;

namespace {

struct RectCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    Rect expected;  // inside a parent of (100, 50)-(300, 250)
};

// Names the cases by what they show; the default would print the struct's bytes, pointer included.
void PrintTo(const RectCase& c, std::ostream* out) { *out << c.what; }

class RectResolve : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectResolve, PlacesTheRectangleInsideItsParent) {
    const RectCase& c = GetParam();
    test_support::SceneFixture world;
    // An empty scene is loaded first, because GameObject::Create is given only a name and no scene
    // to put the object in.
    world.Load([](Scene&) {});
    auto& o = GameObject::Create("W");
    auto& r = o.AddComponent<RectTransform>();
    r.anchorMin = c.anchorMin;
    r.anchorMax = c.anchorMax;
    r.pivot = c.pivot;
    r.sizeDelta = c.sizeDelta;
    r.anchoredPosition = c.anchoredPosition;
    const Rect got = r.Resolve({{100, 50}, {300, 250}});
    EXPECT_FLOAT_EQ(got.min.x, c.expected.min.x) << c.what;
    EXPECT_FLOAT_EQ(got.min.y, c.expected.min.y) << c.what;
    EXPECT_FLOAT_EQ(got.max.x, c.expected.max.x) << c.what;
    EXPECT_FLOAT_EQ(got.max.y, c.expected.max.y) << c.what;
}

// The size is the anchors' share of the parent plus sizeDelta, and anchoredPosition moves the
// pivot from its place between the anchors. For the top strip in this 200 by 200 parent the width
// is 200 + 0 and the height 0 + 30; the pivot is the top edge, at 250 - 5 = 245, so the strip runs
// from 215 to 245.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectResolve,
    ::testing::Values(
        RectCase{"centred point anchor", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 10}, {0, 0},
                 {{190, 145}, {210, 155}}},
        RectCase{"lower-left pivot moves by the anchored position", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 7},
                 {{105, 57}, {125, 67}}},
        RectCase{"upper-right pivot hangs from the corner", {1, 1}, {1, 1}, {1, 1}, {20, 10}, {0, 0},
                 {{280, 240}, {300, 250}}},
        RectCase{"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0},
                 {{110, 55}, {290, 245}}},
        RectCase{"top strip stretched across", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, -5},
                 {{100, 215}, {300, 245}}},
        RectCase{"anchors over part of the parent", {0.25f, 0}, {0.75f, 0.5f}, {0, 0}, {0, 0}, {0, 0},
                 {{150, 50}, {250, 150}}}),
    [](const ::testing::TestParamInfo<RectCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(UiFixture, NestedRectanglesAndCanvasScaleGiveScreenPixels) {
    RectTransform* inner = nullptr;
    Load([&](Scene& s) {
        auto& canvas = MakeCanvas(s);
        canvas.GetComponent<Canvas>()->scaleFactor = 2;
        auto& panel = MakeWidget(s, "Panel", canvas, {100, 50}, {200, 100});
        auto& child = MakeWidget(s, "Child", panel, {10, 20}, {30, 40});
        inner = child.GetComponent<RectTransform>();
    });
    // Offsets add up in canvas units and are scaled last: (100 + 10, 50 + 20) * 2 = (220, 140),
    // and the size (30, 40) becomes (60, 80).
    const Rect r = inner->worldRect();
    EXPECT_FLOAT_EQ(r.min.x, 220);
    EXPECT_FLOAT_EQ(r.min.y, 140);
    EXPECT_FLOAT_EQ(r.max.x, 280);
    EXPECT_FLOAT_EQ(r.max.y, 220);
}

TEST_F(UiFixture, ReferenceResolutionScalesWithTheScreen) {
    Canvas* canvas = nullptr;
    Load([&](Scene& s) {
        canvas = MakeCanvas(s).GetComponent<Canvas>();
        canvas->referenceResolution = {640, 360};
    });
    // Width and height both give 2 here (1280 / 640 and 720 / 360), so the balance between them
    // does not matter yet.
    Screen::SetSize(1280, 720);
    EXPECT_FLOAT_EQ(canvas->EffectiveScale(), 2);
    // 0 follows the width alone: 1920 / 640 = 3, while the height would still give 2.
    canvas->matchWidthOrHeight = 0;
    Screen::SetSize(1920, 720);
    EXPECT_FLOAT_EQ(canvas->EffectiveScale(), 3);
    // Puts back the size the fixture started with, since it outlives this test.
    Screen::SetSize(1280, 720);
}

TEST_F(UiFixture, ScreenPointToLocalPointIsRelativeToThePivot) {
    RectTransform* stick = nullptr;
    Load([&](Scene& s) {
        auto& canvas = MakeCanvas(s);
        canvas.GetComponent<Canvas>()->scaleFactor = 2;
        stick = MakeWidget(s, "Joystick", canvas, {50, 50}, {100, 100}).GetComponent<RectTransform>();
        // MakeWidget set a lower-left pivot. Moving the pivot to the centre and the position to
        // (100, 100) leaves the rectangle at (50, 50)-(150, 150).
        stick->pivot = {0.5f, 0.5f};
        stick->anchoredPosition = {100, 100};  // pivot at (100, 100) canvas units = (200, 200) pixels
    });
    Vector2 local;
    // The point is (60, -20) pixels from the pivot, and dividing by the scale of 2 gives (30,
    // -10).
    ASSERT_TRUE(stick->ScreenPointToLocalPoint({260, 180}, local));
    EXPECT_FLOAT_EQ(local.x, 30);
    EXPECT_FLOAT_EQ(local.y, -10);

    RectTransform* loose = nullptr;
    // With no canvas above it there is no scale or screen position to convert with, so the call
    // must report failure.
    loose = &GameObject::Create("Off canvas").AddComponent<RectTransform>();
    EXPECT_FALSE(loose->ScreenPointToLocalPoint({0, 0}, local));
}

}  // namespace
