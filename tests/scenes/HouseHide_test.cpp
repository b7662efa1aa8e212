/*
 * Plays a script in which the player hides under the guest bed and comes out again. While the
 * player is under it, the callback samples the body, the camera, the button and the view's yaw;
 * once the script ends, the test checks that body, facing and control are all restored.
 */
#include <gtest/gtest.h>

#include "HouseRun.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "player/HideUnderBedTrigger.h"

namespace {

// Brings a yaw counted from 0 to 360 into -180 to 180, so 270 reads as -90 and can be compared
// with a negative facing.
float Yaw(const platform::Transform& t) {
    const float y = t.eulerAngles().y;
    return y > 180 ? y - 360 : y;
}

TEST(HouseHide, UnderTheGuestBedTheBodyIsGoneAndThePlayerComesOutFacingMinusNinety) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl(2));
    // Find passes over objects that are switched off, so a null result here means that the view is
    // inactive.
    platform::GameObject* view = house.engine.scene().Find("GuestBedUnderBedView");
    ASSERT_EQ(view, nullptr) << "the view is off until the player hides";
    bool hidden = false, viewSeen = false, buttonWhileHidden = true;
    float firstViewYaw = 0, lastViewYaw = 0;
    bool sawView = false;
    auto* guestBed = house.engine.scene().Find("GuestBedHideVolume")->GetComponent<player::HideUnderBedTrigger>();
    ASSERT_TRUE(house.Play("hide_under_bed.txt", 2.5f, [&](double t) {
        // Samples only the middle of the hiding, leaving out the moments of going in and coming
        // out.
        if (t > 0.8 && t < 1.9) {
            // This and viewSeen are overwritten each frame, so the last sample decides. The
            // button's flag is joined with "and" instead, so one frame without it fails.
            hidden = !house.body->activeSelf();
            platform::Camera* main = platform::Camera::main();
            viewSeen = main && main->gameObject().name() == "GuestBedUnderBedCamera";
            buttonWhileHidden = buttonWhileHidden && house.engine.scene().Find("GuestBedHideButton") != nullptr;
            if (platform::GameObject* v = house.engine.scene().Find("GuestBedUnderBedView")) {
                // The first yaw is kept and the last overwritten, so their difference is the whole
                // turn made in the sampled time.
                if (!sawView) firstViewYaw = v->transform().eulerAngles().y;
                sawView = true;
                lastViewYaw = v->transform().eulerAngles().y;
            }
        }
        return true;
    }));
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(viewSeen) << "the player looks out from under the bed";
    EXPECT_TRUE(buttonWhileHidden) << "the button stays for the way out";
    // One frame's mouse move of 3 at 100 degrees a second per unit, at 30 frames a second.
    EXPECT_NEAR(platform::Mathf::DeltaAngle(firstViewYaw, lastViewYaw), 10, 0.5f) << "the mouse turned the view";
    EXPECT_TRUE(house.body->activeSelf());
    EXPECT_FALSE(guestBed->isUnderBed);
    EXPECT_NEAR(Yaw(house.body->transform()), -90, 0.01f);
    EXPECT_TRUE(house.HasControl());
}

}  // namespace
