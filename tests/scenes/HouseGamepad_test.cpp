/*
 * Plays the house through input scripts and checks how the game answers the pad: walking and
 * looking, rumble, captions kept clear of the prompts, and a whole run from the menu to a capture.
 * The house tests start from a HouseRun and wait for control where they need the player to act;
 * the last test drives its own engine frame by frame, because it has to begin in the menu. Results
 * are read from the running game itself: the body's transform, the rumble system's list of
 * requests, the caption lines and the capture count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <string>

#include "HouseRun.h"
#include "hunter/Crone_AI.h"
#include "menus/Captions.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Transform.h"
#include "platform/input/internal/RumbleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/Controls.h"
#include "player/PlayerDeath.h"
#include "player/PlayerMovement.h"
#include "scenes/HouseControls.h"

using platform::Vector3;

namespace {

using scenes::kCaptionHeight;

// The list belongs to the engine's rumble system, so the reference must not outlive the engine
// passed in.
const std::vector<platform::RumbleRequest>& Rumbles(platform::Engine& engine) {
    return engine.System<platform::RumbleSystem>().requests();
}

}  // namespace

// The stick walks her the way she faces, and the right stick turns her; nothing of the keyboard is touched.
TEST(HouseGamepad, ThePadsLeftStickWalksAndItsRightStickLooks) {
    house_scenario::HouseRun h(3);
    ASSERT_TRUE(h.WaitForControl());
    const Vector3 start = h.body->transform().position();
    // Taken before the script runs, because the right stick changes the facing and the walk is
    // measured along the one held at the start.
    const Vector3 ahead = h.body->transform().forward();
    const float yaw0 = h.body->transform().eulerAngles().y;
    ASSERT_TRUE(h.Play("pad_walk_look.txt", 2.5f, [](double) { return true; }));
    const Vector3 moved = h.body->transform().position() - start;
    // Height is dropped and only the distance along the starting facing counts, so a drift to the
    // side adds nothing.
    EXPECT_GT(Vector3::Dot({moved.x, 0, moved.z}, ahead), 2.5f) << "one second of full stick at walking speed";
    // The remainder folds the turn into -180 to 180: from 350 to 20 degrees the plain difference
    // is -330, which becomes 30.
    const float turned = std::remainder(h.body->transform().eulerAngles().y - yaw0, 360.0f);
    EXPECT_NEAR(turned, player::Controls::kDefaultPadLookSpeed * 0.5f, 3) << "half a second of full right stick";
    EXPECT_TRUE(platform::Input::padInUse());
}

TEST(HouseGamepad, HerShriekAndTheCaptureRumbleThePadUnlessRumbleIsSwitchedOff) {
    for (const bool rumbleOn : {true, false}) {
        house_scenario::HouseRun h(3);
        // Only the run without rumble writes the setting; the other relies on the value it already
        // has. Everything else is the same in both runs, so a difference in the requests comes
        // from this switch.
        if (!rumbleOn) platform::StoredSettings::SetInt(player::Controls::kRumbleKey, 0);
        ASSERT_TRUE(h.WaitForControl());
        h.engine.input().SetPadConnected(true);
        auto* death = h.body->GetComponent<player::PlayerDeath>();
        ASSERT_NE(death, nullptr);
        // Below zero means that no capture has been seen yet, which the callback and the check
        // after it both rely on.
        double diedAt = -1;
        bool wasBlack = false;
        ASSERT_TRUE(h.Play("capture_normal_attack.txt", 6, [&](double) {
            // The blood screen is the capture's first sight.
            const bool black = death->bloodScreenImage->gameObject().activeSelf();
            // Only the change from hidden to shown sets the time, so it is the first black frame
            // and not a later one.
            if (black && !wasBlack) diedAt = h.engine.time().gameTime();
            wasBlack = black;
            return diedAt < 0;
        }));
        ASSERT_GE(diedAt, 0) << "she never caught the player";
        // Her shriek on seeing the player shakes the pad before the capture does.
        bool capturePulse = false, shriekBefore = false;
        for (const auto& r : Rumbles(h.engine)) {
            // A capture pulse is both motors at full within 0.05 s of the black screen, on either
            // side of it. Such a pulse cannot pass for the shriek below, which needs the high
            // motor stronger than the low: 1 and 1 fails that test.
            capturePulse = capturePulse || (std::abs(r.time - diedAt) < 0.05 && r.low == 1 && r.high == 1);
            shriekBefore = shriekBefore || (r.time < diedAt && r.high > r.low);
        }
        EXPECT_EQ(capturePulse, rumbleOn);
        EXPECT_EQ(shriekBefore, rumbleOn);
        if (!rumbleOn) {
            // Stricter than the two checks above: a request that matches neither pattern fails
            // here too.
            EXPECT_TRUE(Rumbles(h.engine).empty());
        }
    }
}

// Captions sit high on the screen at either size; the prompts sit low, so neither ever covers the other.
TEST(HouseGamepad, CaptionsNeverCoverThePrompts) {
    house_scenario::HouseRun h(3);
    auto* captions = h.engine.scene().FindObjectOfType<menus::Captions>(true);
    ASSERT_NE(captions, nullptr);
    ASSERT_FALSE(captions->lines.empty());
    // The prompts of the keyboard scheme, and every bed's hide button ("<bed>HideButton").
    std::vector<platform::Rect> prompts;
    for (const std::string name : {"PickupPromptE", "DropPromptSpace", "UsePromptE", "DoorPromptE", "ReleaseTrapButton",
                                   "ReleaseProgress", "PickupIcon", "UseIcon", "HideButton"}) {
        int found = 0;
        for (platform::GameObject* o : h.engine.scene().AllObjects()) {
            const std::string& n = o->name();
            // Names are matched by their ending. "GuestBedHideButton" has 18 letters and
            // "HideButton" 10, so the comparison starts at letter 8. The length test must come
            // first, as the sizes are unsigned and a shorter name would wrap round in the
            // subtraction.
            if (n.size() < name.size() || n.compare(n.size() - name.size(), name.size(), name) != 0) continue;
            prompts.push_back(o->GetComponent<platform::RectTransform>()->worldRect());
            ++found;
        }
        // Without this a renamed prompt would drop out of the list and the overlap check would
        // pass without it.
        EXPECT_GT(found, 0) << name;
    }
    for (const bool large : {false, true}) {
        platform::StoredSettings::SetInt(menus::Captions::kLargeKey, large ? 1 : 0);
        // The captions need a frame after the setting changes before their rectangles are
        // measured.
        h.engine.RunFrame(house_scenario::kDt);
        for (platform::Text* line : captions->lines) {
            const platform::Rect r = line->gameObject().GetComponent<platform::RectTransform>()->worldRect();
            // The font is taken to grow with its line. At twice kCaptionHeight the scale is 2, so
            // a font size of 20 needs 20 * 1.3 * 2 = 52 units of height.
            const float scale = r.height() / kCaptionHeight;
            // The text must fit its line at this size, or it would spill over whatever lies below.
            EXPECT_LE(static_cast<float>(line->fontSize) * 1.3f * scale, r.height()) << "large " << large;
            // Two rectangles overlap only when their spans cross on both axes. The comparisons are
            // strict, so edges that merely touch are allowed.
            for (const platform::Rect& p : prompts)
                EXPECT_FALSE(r.min.x < p.max.x && p.min.x < r.max.x && r.min.y < p.max.y && p.min.y < r.max.y)
                    << line->gameObject().name() << " over a prompt, large " << large;
        }
    }
}

// Nothing but the pad, from the menu's start button through the day's wake-up to her catching the player.
TEST(HouseGamepad, APadAlonePlaysFromTheMenusStartToACapture) {
    platform::Engine engine({.headless = true, .seed = 3, .keepLogLines = true});
    platform::StoredSettings::SetString("SelectedSpawnPreset", "Preset1");
    scenes::RegisterAll(engine.scenes());
    // Scene 0 is the menu and scene 1 the house. The spawn preset and the scene list are set
    // before this load.
    engine.LoadSceneNow(0);
    std::string error;
    auto script = platform::InputScript::Load(std::string(CRONEHOUSE_SCENARIOS) + "/pad_menu_to_capture.txt", error);
    ASSERT_TRUE(script) << error;
    bool keyboardOrMouse = false, handedOver = false;
    hunter::Crone_AI* crone = nullptr;
    platform::GameObject* body = nullptr;
    Vector3 handedOverAt;
    float walked = 0;
    // Gives up after 120 seconds of game time, counted in steps of kDt, or stops at the first
    // capture. The null test comes first because there is no Crone to ask while the menu is up.
    for (int i = 0; i < 120 / house_scenario::kDt && !(crone && crone->captureCount > 0); ++i) {
        engine.RunFrame(house_scenario::kDt, [&](platform::Input& in) {
            script->Apply(engine.time().gameTime(), engine);
            // Checked right after the script is applied and kept once true, so a single key or
            // click in any frame, the menu's included, fails the test at the end.
            keyboardOrMouse = keyboardOrMouse || in.anyKeyDown() || in.mouseButtonDown(0) || in.mouseButtonDown(1);
        });
        if (engine.scene().buildIndex() != 1) continue;
        if (!crone) {
            crone = engine.scene().FindObjectOfType<hunter::Crone_AI>(true);
            body = engine.scene().FindWithTag("Player");
        }
        auto* movement = body ? body->GetComponent<player::PlayerMovement>() : nullptr;
        // Movement can still be enabled before the wake-up takes control away, so the first two
        // seconds do not count as the handover.
        if (!handedOver && engine.time().gameTime() > 2 && movement && movement->isActiveAndEnabled()) {
            handedOver = true;
            handedOverAt = body->transform().position();
        }
        // The farthest distance is kept, so walking 3 m out and back to 1 m still counts as 3. It
        // stops at the capture, so being moved afterwards adds nothing.
        if (handedOver && crone->captureCount == 0)
            walked = std::max(walked, Vector3::Distance(body->transform().position(), handedOverAt));
    }
    ASSERT_NE(crone, nullptr) << "the pad's A never started the house";
    ASSERT_TRUE(handedOver) << "the wake-up never handed the player over";
    EXPECT_GT(crone->captureCount, 0) << "she never caught the player";
    EXPECT_GT(walked, 2) << "the left stick walked the player";
    EXPECT_FALSE(keyboardOrMouse);
    EXPECT_TRUE(platform::Input::padInUse());
}
