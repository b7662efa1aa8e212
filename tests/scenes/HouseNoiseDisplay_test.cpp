/*
 * Raises SoundFloor::OnSoundPlayed at chosen places in a running house and checks what reaches the
 * player: marks near the screen edge and, with a pad connected, rumble requests. The StoredChoice
 * is declared before the HouseRun that takes its path, so it is built first and outlives the
 * house. The tests wait until the player has control, then measure noise positions from the
 * display's listener. Marks are judged by the brightest one, found by scanning the display's
 * images.
 */
#include <gtest/gtest.h>

#include "HouseRun.h"
#include "StoredChoice.h"
#include "noise/NoiseDisplay.h"
#include "noise/SoundFloor.h"
#include "platform/core/Transform.h"
#include "platform/input/internal/RumbleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Vector3;

// The brightest mark on screen and where it is anchored.
struct Mark {
    const platform::Image* image = nullptr;
    float alpha = 0;
    platform::Vector2 anchor;
};
Mark Read(const platform::Image* m) {
    return {m, m->color.a, m->gameObject().GetComponent<platform::RectTransform>()->anchorMin};
}
// The strict comparison against a starting alpha of 0 means that a display with nothing visible
// returns the default Mark, with a null image and alpha 0. On a tie the earlier image wins.
Mark Brightest(const noise::NoiseDisplay& display) {
    Mark best;
    for (const platform::Image* m : display.marks)
        if (m->color.a > best.alpha) best = Read(m);
    return best;
}

TEST(HouseNoiseDisplay, ACreakIsMarkedAtTheEdgeTowardItAndFades) {
    const house_scenario::StoredChoice on("NoiseDisplay", 1);
    house_scenario::HouseRun house(1, on.path());
    // Here the argument is how long the wake-up may take to remove control, 2 s instead of the
    // default 5; the return of control has its own limit of 30 s.
    ASSERT_TRUE(house.WaitForControl(2));
    auto* display = house.engine.scene().FindObjectOfType<noise::NoiseDisplay>();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(display->isActiveAndEnabled());
    const platform::Transform& eye = *display->listener;

    struct Case {
        const char* name;
        Vector3 offset;  // in the player's own frame: right, up, ahead
        bool left, right, top;
    };
    const Case cases[] = {
        {"a board to the left", {-4, -1.5f, 0}, true, false, false},
        {"a board to the right", {4, -1.5f, 0.5f}, false, true, false},
        {"a board ahead", {0, -1.5f, 6}, false, false, true},
    };
    for (const Case& c : cases) {
        // Left, right and ahead follow the listener's facing, while height follows the world's up.
        // It is worked out anew for each case, as `eye` refers to the live transform. {-4, -1.5,
        // 0} lands 4 to the listener's left and 1.5 below it.
        const Vector3 at = eye.position() + eye.right() * c.offset.x + Vector3::up() * c.offset.y + eye.forward() * c.offset.z;
        noise::SoundFloor::OnSoundPlayed.Raise(at);
        house.engine.RunFrame(house_scenario::kDt);
        const Mark m = Brightest(*display);
        EXPECT_GT(m.alpha, 0.3f) << c.name;
        if (c.left) {
            EXPECT_LT(m.anchor.x, 0.2f) << c.name;
        }
        if (c.right) {
            EXPECT_GT(m.anchor.x, 0.8f) << c.name;
        }
        if (c.top) {
            EXPECT_GT(m.anchor.y, 0.8f) << c.name;
        }
        // Crone's own steps put marks up as well: follow this one, unless a later noise has taken it over.
        for (int i = 0; i < house_scenario::kFps; ++i) house.engine.RunFrame(house_scenario::kDt);
        const Mark later = Read(m.image);
        if (later.anchor.x == m.anchor.x && later.anchor.y == m.anchor.y) {
            // A mark that had alpha 0.5 must be below 0.3 by now.
            EXPECT_LT(later.alpha, m.alpha * 0.6f) << c.name << ": fading a second later";
        }
    }
}

TEST(HouseNoiseDisplay, ANearNoiseIsMarkedLargerThanAFarOne) {
    const house_scenario::StoredChoice on("NoiseDisplay", 1);
    house_scenario::HouseRun house(1, on.path());
    ASSERT_TRUE(house.WaitForControl(2));
    auto* display = house.engine.scene().FindObjectOfType<noise::NoiseDisplay>();
    ASSERT_NE(display, nullptr);
    const Vector3 eye = display->listener->position();
    // Calling Show directly leaves out the event and the frames between, so the two results differ
    // only by distance, 2 against 15.
    EXPECT_GT(display->Show(eye + Vector3{2, 0, 0}), display->Show(eye + Vector3{15, 0, 0}));
}

TEST(HouseNoiseDisplay, WithoutTheChoiceNothingIsMarked) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl(2));
    // Passing true includes inactive objects in the search, needed because the display is expected
    // to be switched off.
    auto* display = house.engine.scene().FindObjectOfType<noise::NoiseDisplay>(true);
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->isActiveAndEnabled());
    noise::SoundFloor::OnSoundPlayed.Raise(display->listener->position() + Vector3{-3, 0, 0});
    house.engine.RunFrame(house_scenario::kDt);
    EXPECT_EQ(Brightest(*display).alpha, 0.0f);
}

}  // namespace

// With a pad in hand the player also feels their own noise, stronger the nearer it was.
TEST(HouseNoiseDisplay, APadRumblesWithThePlayersOwnNoiseAsLoudAsItWas) {
    const house_scenario::StoredChoice on("NoiseDisplay", 1);
    house_scenario::HouseRun house(1, on.path());
    ASSERT_TRUE(house.WaitForControl(2));
    auto* display = house.engine.scene().FindObjectOfType<noise::NoiseDisplay>();
    ASSERT_NE(display, nullptr);
    house.engine.input().SetPadConnected(true);
    // A reference to the live list, so the later size checks see requests added after this point.
    const auto& rumbles = house.engine.System<platform::RumbleSystem>().requests();
    const Vector3 eye = display->listener->position();
    const std::size_t before = rumbles.size();
    noise::SoundFloor::OnSoundPlayed.Raise(eye + Vector3(1, -1.5f, 0));
    noise::SoundFloor::OnSoundPlayed.Raise(eye + Vector3(15, -1.5f, 0));
    // No frame runs between raising and checking, so the requests must be made inside Raise
    // itself. The assertion also guards the two indexed reads below.
    ASSERT_EQ(rumbles.size(), before + 2);
    // The two noises are about 1.8 and 15.1 away from the listener, counting the 1.5 drop.
    EXPECT_GT(rumbles[before].low, rumbles[before + 1].low * 2) << "the near board shakes harder";
    EXPECT_GT(rumbles[before + 1].low, 0);

    house.engine.input().SetPadConnected(false);
    // Raised right at the listener, so distance cannot be the reason for the missing rumble.
    noise::SoundFloor::OnSoundPlayed.Raise(eye);
    EXPECT_EQ(rumbles.size(), before + 2) << "no pad, no rumble";
}
