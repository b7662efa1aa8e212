/*
 * Checks where the touch controls are placed, how they are moved, resized and mirrored, and what
 * survives a trip through the settings store. A slot holds an anchor, as a fraction of the canvas,
 * and an offset from it; the tests mostly compare the centre that CentreOf works out from the two.
 * Tests that load or store a layout create a Store first, while the others work on a plain
 * TouchLayout value.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "menus/TouchLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/StoredSettings.h"

using menus::TouchLayout;
using platform::StoredSettings;
using platform::Vector2;
using Control = TouchLayout::Control;

namespace {

// The expected centres are written for this canvas, so an x of 1150 means 130 in from the right
// edge.
constexpr Vector2 kWide{1280, 720};

// A store in memory of its own.
struct Store {
    // Has to stay alive for the whole test: the static StoredSettings calls and TouchLayout's Load
    // and Store are not handed an engine.
    platform::Engine engine{{.headless = true}};
};

// Turns a slot into a point on the canvas. Anchor (1, 0) with position (-130, 150) on 1280 x 720
// gives (1150, 150).
Vector2 CentreOf(const TouchLayout::Slot& slot, Vector2 canvas) {
    return Vector2{slot.anchor.x * canvas.x, slot.anchor.y * canvas.y} + slot.position;
}

}  // namespace

TEST(TouchLayout, UntouchedThePhoneAndTheWideWindowKeepTheControlsWhereTheyAlwaysStood) {
    Store store;
    const TouchLayout layout = TouchLayout::Load();
    const struct {
        Control control;
        Vector2 centre;
        float size;
    } always[] = {
        {Control::Joystick, {170, 170}, 150}, {Control::Crouch, {1150, 150}, 110}, {Control::Drop, {1150, 290}, 120},
        {Control::Pickup, {1150, 430}, 120},  {Control::Use, {1150, 570}, 120},    {Control::Door, {1010, 290}, 120},
        {Control::Hide, {1010, 150}, 120},
    };
    for (const auto& c : always) {
        const TouchLayout::Slot slot = layout.Placed(c.control, kWide);
        EXPECT_EQ(CentreOf(slot, kWide), c.centre) << TouchLayout::Name(c.control);
        EXPECT_EQ(slot.size, Vector2(c.size, c.size)) << TouchLayout::Name(c.control);
        // Held from the corner it always was, so other screen shapes see it where they always did.
        EXPECT_EQ(slot.anchor, Vector2(c.control == Control::Joystick ? 0.0f : 1.0f, 0)) << TouchLayout::Name(c.control);
    }
    EXPECT_FALSE(layout.leftHanded || layout.growUnderThumb || layout.gyroLook);
    EXPECT_EQ(layout.gyroSensitivity, 1);
}

// The limit itself still counts as a phone: 1280 / 800 is 1.6, while 1024 / 768 is 1.33 and a
// tablet. Turning the screen does not change the form, and a screen of size zero, which has no
// ratio, is taken as a phone.
TEST(TouchLayout, ScreensCloserToSquareThanSixteenToTenAreTablets) {
    const struct {
        Vector2 screen;
        TouchLayout::Form form;
    } cases[] = {
        {{390, 844}, TouchLayout::Form::Phone},  {{844, 390}, TouchLayout::Form::Phone},
        {{1280, 720}, TouchLayout::Form::Phone}, {{1280, 800}, TouchLayout::Form::Phone},
        {{1024, 768}, TouchLayout::Form::Tablet}, {{768, 1024}, TouchLayout::Form::Tablet},
        {{0, 0}, TouchLayout::Form::Phone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TouchLayout::FormOf(c.screen), c.form) << c.screen.x << "x" << c.screen.y;
}

TEST(TouchLayout, AMoveIsHeldFromTheNearestCornerKeptOnTheScreenAndMirroredForTheLeftHand) {
    TouchLayout layout;
    // The point lies past the middle of the canvas on both axes, so the corner is (1, 1) and the
    // offset is 900 - 1280 = -380 and 600 - 720 = -120. On 652 x 1411 the same offset gives 652 -
    // 380 = 272 and 1411 - 120 = 1291.
    layout.Move(Control::Crouch, {900, 600}, kWide);
    EXPECT_TRUE(layout.moved);
    EXPECT_EQ(layout.slots[1].anchor, Vector2(1, 1));
    EXPECT_EQ(layout.slots[1].position, Vector2(-380, -120));
    // On a taller screen it keeps its distance from that corner.
    EXPECT_EQ(CentreOf(layout.Placed(Control::Crouch, {652, 1411}), {652, 1411}), Vector2(272, 1291));
    // The others took their defaults of the screen the move was made on.
    EXPECT_EQ(CentreOf(layout.Placed(Control::Drop, kWide), kWide), Vector2(1150, 290));

    // The control is 120 wide, so its centre may come no nearer than 60 to an edge: 1400 is held
    // at 1280 - 60 = 1220 and -50 at 60.
    layout.Move(Control::Drop, {1400, -50}, kWide);
    EXPECT_EQ(CentreOf(layout.Placed(Control::Drop, kWide), kWide), Vector2(1220, 60)) << "kept whole on the screen";
    // The size is cut to 240. Half of that is 120, so the centre at (1220, 60) has to move in to
    // (1160, 120).
    layout.Resize(Control::Drop, 1000, kWide);
    EXPECT_EQ(layout.Placed(Control::Drop, kWide).size, Vector2(240, 240));
    EXPECT_EQ(CentreOf(layout.Placed(Control::Drop, kWide), kWide), Vector2(1160, 120)) << "and again once larger";
    // NaN compares false with everything, so it needs a check apart from the range limits; the
    // size set before stays.
    layout.Resize(Control::Drop, NAN, kWide);
    EXPECT_EQ(layout.Placed(Control::Drop, kWide).size, Vector2(240, 240));

    // The mirror is applied when a slot is placed: x becomes 1280 - x, which takes the crouch
    // control from 900 to 380 and the joystick from 170 to 1110.
    layout.leftHanded = true;
    EXPECT_EQ(CentreOf(layout.Placed(Control::Crouch, kWide), kWide), Vector2(380, 600));
    EXPECT_EQ(CentreOf(layout.Placed(Control::Joystick, kWide), kWide), Vector2(1110, 170));
    // A move made as the left hand sees it is that hand's place.
    layout.Move(Control::Joystick, {1000, 200}, kWide);
    EXPECT_EQ(CentreOf(layout.Placed(Control::Joystick, kWide), kWide), Vector2(1000, 200));
    // The move to 1000 was made in the mirrored view, so the slot holds 1280 - 1000 = 280, and
    // that is where the right hand finds it.
    layout.leftHanded = false;
    EXPECT_EQ(CentreOf(layout.Placed(Control::Joystick, kWide), kWide), Vector2(280, 200));

    layout.Reset();
    EXPECT_EQ(CentreOf(layout.Placed(Control::Crouch, kWide), kWide), Vector2(1150, 150));
}

TEST(TouchLayout, EveryChoiceComesBackFromTheStoreAndReadingNothingOrNonsenseGivesTheDefaults) {
    Store store;
    TouchLayout layout;
    layout.Move(Control::Use, {200, 650}, kWide);
    layout.Resize(Control::Use, 90, kWide);
    layout.leftHanded = true;
    layout.growUnderThumb = true;
    layout.gyroLook = true;
    layout.gyroSensitivity = 2.5f;
    layout.Store();
    const TouchLayout back = TouchLayout::Load();
    EXPECT_TRUE(back.moved);
    // Every slot is compared and not just the moved one, because the first move also fills the
    // others with their defaults.
    for (int i = 0; i < TouchLayout::kControls; ++i) {
        EXPECT_EQ(back.slots[i].anchor, layout.slots[i].anchor) << i;
        EXPECT_EQ(back.slots[i].position, layout.slots[i].position) << i;
        EXPECT_EQ(back.slots[i].size, layout.slots[i].size) << i;
    }
    EXPECT_TRUE(back.leftHanded && back.growUnderThumb && back.gyroLook);
    EXPECT_EQ(back.gyroSensitivity, 2.5f);

    // A hand-edited file: what cannot be a place falls back to the default place, a size or speed out of range
    // to the nearest in range.
    const struct {
        const char* key;
        float value;
    } broken[] = {{"TouchUseX", NAN}, {"TouchDropY", 1e9f}, {"TouchPickupSize", 5000}, {"TouchGyroSensitivity", -3}};
    // Written over the valid values stored above, so the keys left alone still hold good ones.
    for (const auto& b : broken) StoredSettings::SetFloat(b.key, b.value);
    StoredSettings::SetInt("TouchCrouchCorner", 7);
    StoredSettings::SetString("TouchDoorX", "left");
    const TouchLayout read = TouchLayout::Load();
    // One bad part discards the whole slot: only the x of the use control is broken, yet its
    // stored size of 90 gives way to the default too.
    for (Control c : {Control::Use, Control::Drop, Control::Crouch, Control::Door}) {
        const TouchLayout::Slot& fallback = TouchLayout::Default(TouchLayout::Form::Phone, c);
        EXPECT_EQ(read.slots[static_cast<int>(c)].position, fallback.position) << TouchLayout::Name(c);
        EXPECT_EQ(read.slots[static_cast<int>(c)].size, fallback.size) << TouchLayout::Name(c);
    }
    EXPECT_EQ(read.slots[static_cast<int>(Control::Pickup)].size, Vector2(240, 240));
    EXPECT_EQ(read.gyroSensitivity, TouchLayout::kMinGyroSensitivity);
}
