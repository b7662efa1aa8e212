/*
 * Runs a scripted visit to the safe, the weapon cabinet and the trap on display without the keys,
 * then checks that the first two stayed shut and the third went off.
 */
#include <gtest/gtest.h>

#include "HouseRun.h"
#include "items/ClickTriggerAnimation.h"
#include "items/SafeDoorUse.h"
#include "items/WeaponDoorController.h"
#include "platform/animation/Animation.h"

namespace {

TEST(HouseCabinets, WithoutTheirKeysTheSafeSaysItIsLockedAndTheCabinetStaysShutWhileTheTrapSnapsAtAClick) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl(2));
    platform::Scene& scene = house.engine.scene();
    auto* safe = scene.Find("SafeDoor")->GetComponent<items::SafeDoorUse>();
    auto* cabinet = scene.Find("WeaponCabinetDoor")->GetComponent<items::WeaponDoorController>();
    auto* trap = scene.Find("TrapOnDisplay")->GetComponent<items::ClickTriggerAnimation>();
    bool messageShown = false;
    ASSERT_TRUE(house.Play("cabinets_without_keys.txt", 3.2f, [&](double t) {
        // Each frame strictly between 0.8 and 1.0 seconds overwrites the flag, so the last of them
        // decides: the message must still be up near the end of that window.
        if (t > 0.8 && t < 1.0) messageShown = scene.Find("SafeLockedMessage") != nullptr;
        return true;
    }));
    EXPECT_TRUE(messageShown);
    EXPECT_FALSE(safe->isDoorOpened);
    EXPECT_FALSE(cabinet->isOpened);
    EXPECT_TRUE(trap->isTriggered);
    EXPECT_TRUE(trap->enemyAnimation->IsPlaying("Look")) << "the carved Crone looks round";
    EXPECT_NE(scene.Find("HammerPickup"), nullptr) << "still shut in the safe";
    EXPECT_NE(scene.Find("Pliers2Pickup"), nullptr) << "still shut in the cabinet";
}

}  // namespace
