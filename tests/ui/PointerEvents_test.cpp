/*
 * Feeds mouse and touch input through whole engine frames and checks which widgets receive it. The
 * first fixture records the event sequence of two separate areas; the second stacks a label, a
 * button, a panel and a full-screen image to check hit order and the switches that let a pointer
 * through. Each input helper runs one frame, so a press and its release reach the UI in different
 * frames.
 */
#include "UiFixture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// Two side-by-side touch areas, each with a recorder.
class PointerEvents : public UiFixture {
protected:
    // Both recorders belong to the scene; SetUp fills in these pointers while the scene is being
    // built.
    PointerRecorder* left = nullptr;
    PointerRecorder* right = nullptr;
    void SetUp() override {
        Load([&](Scene& s) {
            auto& canvas = MakeCanvas(s);
            auto& l = MakeWidget(s, "Left", canvas, {0, 0}, {200, 200});
            l.AddComponent<Image>();
            left = &l.AddComponent<PointerRecorder>();
            auto& r = MakeWidget(s, "Right", canvas, {300, 0}, {200, 200});
            r.AddComponent<Image>();
            right = &r.AddComponent<PointerRecorder>();
        });
    }
};

TEST_F(PointerEvents, DownDragUpReachTheWidgetUnderThePointerAndNotTheOneBeside) {
    MouseDown({50, 50});
    MouseMove({80, 60});
    // Released where the last move ended, so no second drag is recorded and the drag stays at
    // index 1.
    MouseUp({80, 60});
    EXPECT_EQ(left->Kinds(), "down drag up click");
    EXPECT_TRUE(right->events.empty());

    const auto& drag = left->events[1].data;
    // The mouse reports pointer id -1, which keeps it apart from finger ids such as 3 and 7 below.
    EXPECT_EQ(drag.pointerId, -1);
    EXPECT_EQ(drag.position, Vector2(80, 60));
    // The delta is the move since the last position: (80, 60) - (50, 50) = (30, 10).
    EXPECT_EQ(drag.delta, Vector2(30, 10));
    EXPECT_EQ(drag.pressPosition, Vector2(50, 50));
}

TEST_F(PointerEvents, ThePressedWidgetKeepsTheDragAndUpAfterThePointerLeavesIt) {
    MouseDown({50, 50});
    MouseMove({400, 50});  // over the right area now
    // x = 400 lies within the right area, which spans 300 to 500.
    MouseUp({400, 50});
    // Released over another widget: no click for either.
    EXPECT_EQ(left->Kinds(), "down drag up");
    EXPECT_TRUE(right->events.empty());
}

TEST_F(PointerEvents, TouchesAreSeparatePointersWithTheirFingerIds) {
    // Both fingers land in one frame, 3 on the left area and 7 on the right, so their presses must
    // be tracked side by side.
    Frame([](Input& in) {
        in.TouchDown(3, {20, 20});
        in.TouchDown(7, {320, 20});
    });
    Frame([](Input& in) {
        in.TouchMove(3, {25, 30});
        in.TouchMove(7, {330, 20});
    });
    // Finger 7 lifts while 3 is still down; ending one press must not end the other.
    Frame([](Input& in) { in.TouchUp(7, {330, 20}); });
    Frame([](Input& in) { in.TouchUp(3, {25, 30}); });

    EXPECT_EQ(left->Kinds(), "down drag up click");
    EXPECT_EQ(right->Kinds(), "down drag up click");
    for (const auto& e : left->events) EXPECT_EQ(e.data.pointerId, 3);
    for (const auto& e : right->events) EXPECT_EQ(e.data.pointerId, 7);
    EXPECT_EQ(left->events[1].data.delta, Vector2(5, 10));
}

TEST_F(PointerEvents, AFingerLostWithoutAnEndStillReleasesItsWidget) {
    Frame([](Input& in) { in.TouchDown(1, {20, 20}); });
    // Clears the input state without a TouchUp, so the UI has to notice by itself that the finger
    // is gone.
    Frame([](Input& in) { in.ReleaseAll(); });
    Frame();
    EXPECT_EQ(left->events.front().kind, "down");
    // The up is expected next to last, with one more event after it. The index needs at least two
    // recorded events.
    EXPECT_EQ(left->events[left->events.size() - 2].kind, "up");
}

TEST_F(PointerEvents, APressOnEmptyScreenReachesNoWidget) {
    // x = 250 falls in the gap between the areas, which end at 200 and start at 300; the second
    // point is beyond both.
    Click({250, 100});
    Click({900, 600});
    EXPECT_TRUE(left->events.empty());
    EXPECT_TRUE(right->events.empty());
}

TEST_F(PointerEvents, ADisabledHandlerGetsNothing) {
    left->SetEnabled(false);
    Click({50, 50});
    EXPECT_TRUE(left->events.empty());
}

// A button with a label inside it, a fade image over part of the screen and a second canvas.
class WidgetRaycast : public UiFixture {
protected:
    GameObject* button = nullptr;
    GameObject* label = nullptr;
    GameObject* fade = nullptr;
    GameObject* panel = nullptr;
    CanvasGroup* group = nullptr;
    // In pixels the button covers (100, 100)-(300, 180), the label (110, 110)-(290, 170) and the
    // panel (600, 100)-(800, 300). The fade lies over all of them on a canvas with a higher sort
    // order, so tests that want what is beneath must first take it out of the way.
    void SetUp() override {
        Load([&](Scene& s) {
            auto& canvas = MakeCanvas(s);
            button = &MakeWidget(s, "Button", canvas, {100, 100}, {200, 80});
            button->AddComponent<Image>();
            button->AddComponent<Button>();
            label = &MakeWidget(s, "Label", *button, {10, 10}, {180, 60});
            label->AddComponent<Text>().text = "Release";
            panel = &MakeWidget(s, "Panel", canvas, {600, 100}, {200, 200});
            group = &panel->AddComponent<CanvasGroup>();
            MakeWidget(s, "PanelImage", *panel, {0, 0}, {200, 200}).AddComponent<Image>();
            auto& overlay = MakeCanvas(s, "Overlay", 5);
            fade = &MakeWidget(s, "Fade", overlay, {0, 0}, {1280, 720});
            fade->AddComponent<Image>().color = {0, 0, 0, 0};
        });
    }
};

TEST_F(WidgetRaycast, ListsTheWidgetsUnderThePointTopmostFirstWithTheLabelSeparateFromItsButton) {
    fade->GetComponent<Image>()->raycastTarget = false;
    const auto hits = ui().Raycast({150, 140});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], label);
    EXPECT_EQ(hits[1], button);
    // Beside the label but on the button, only the button.
    EXPECT_EQ(ui().Raycast({105, 105}), std::vector<GameObject*>{button});
}

TEST_F(WidgetRaycast, AClickOnTheLabelClicksItsButton) {
    fade->GetComponent<Image>()->raycastTarget = false;
    int clicks = 0;
    // The handler captures a local by reference, so it must not be called once the test body has
    // ended.
    button->GetComponent<Button>()->onClick.Subscribe(this, [&] { ++clicks; });
    Click({150, 140});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetRaycast, AFullScreenImageCatchesPressesEvenWhenTransparentUnlessItDoesNotCatchThePointer) {
    int clicks = 0;
    button->GetComponent<Button>()->onClick.Subscribe(this, [&] { ++clicks; });
    // The fade has alpha 0 and still comes first: being a raycast target counts, not being
    // visible.
    EXPECT_EQ(ui().Raycast({150, 140}).front(), fade);
    Click({150, 140});
    EXPECT_EQ(clicks, 0);

    fade->GetComponent<Image>()->raycastTarget = false;
    Click({150, 140});
    EXPECT_EQ(clicks, 1);
    // Only the fade covers (1000, 600), and it no longer catches the pointer; (700, 200) is still
    // over the panel's image.
    EXPECT_FALSE(ui().IsPointerOverWidget({1000, 600}));
    EXPECT_TRUE(ui().IsPointerOverWidget({700, 200}));
}

TEST_F(WidgetRaycast, HiddenObjectsAndPanelsThatLetThePointerThroughAreNotHit) {
    fade->SetActive(false);
    group->blocksRaycasts = false;
    EXPECT_TRUE(ui().Raycast({700, 200}).empty());
    // Switched back on so that the next check depends on the inactive panel alone.
    group->blocksRaycasts = true;
    panel->SetActive(false);
    EXPECT_TRUE(ui().Raycast({700, 200}).empty());
    fade->SetActive(true);
    // The fade object is active again and only its Image is off, which leaves the label and the
    // button as the two hits.
    fade->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(ui().Raycast({150, 140}).size(), 2u);
}

TEST_F(WidgetRaycast, ADisabledCanvasDrawsAndCatchesNothing) {
    // Turns off the Canvas component and leaves its object active, so the component's own state
    // has to be respected.
    fade->transform().parent()->gameObject().GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(ui().Raycast({150, 140}).front(), label);
}

}  // namespace
