#include <gtest/gtest.h>

#include "HunterWorld.h"
#include "noise/SoundFloor.h"

using platform::Vector3;

TEST(CroneFootsteps, TheStepIntervalIsAThirdOfASecondAtChaseSpeedAndAboutHalfASecondOnPatrol) {
    HunterWorld patrol({.hunterAt = {-15, 0, 0}, .patrol = {{15, 0, 0}}, .withPlayer = false});
    patrol.Seconds(3);
    ASSERT_NEAR(patrol.agent().velocity().magnitude(), 2.3f, 0.05f);
    EXPECT_NEAR(patrol.crone().currentStepInterval, 0.8f + 2.3f / 4.3f * (0.3f - 0.8f), 0.01f);

    HunterWorld chase({.hunterAt = {-15, 0, 0}, .withPlayer = false});
    chase.Seconds(0.6f);  // past the delayed start, which puts her on alert
    noise::SoundFloor::OnSoundPlayed.Raise({15, 0, 0});
    chase.Seconds(2);
    ASSERT_NEAR(chase.agent().velocity().magnitude(), 4.3f, 0.05f);
    EXPECT_NEAR(chase.crone().currentStepInterval, 0.3f, 0.01f);
}
