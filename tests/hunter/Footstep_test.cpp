#include <gtest/gtest.h>

#include <vector>

#include "HunterWorld.h"
#include "noise/SoundFloor.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/internal/AudioSystem.h"

using platform::Vector3;

namespace {

const platform::AudioClip kStep{"crone_step", 8000, std::vector<float>(400, 0.1f)};

void WithStep(hunter::Crone_AI& c) { c.footstepClips = {&kStep}; }

// Runs `seconds` more and returns the game times of the steps she took in them.
std::vector<double> StepTimesOver(HunterWorld& world, float seconds) {
    const double from = world.engine().time().gameTime();
    world.Seconds(seconds);
    std::vector<double> times;
    for (const platform::AudioPlay& play : world.engine().System<platform::AudioSystem>().plays())
        if (play.clip == kStep.name() && play.time > from) times.push_back(play.time);
    return times;
}

double MeanInterval(const std::vector<double>& times) {
    return (times.back() - times.front()) / static_cast<double>(times.size() - 1);
}

}  // namespace

TEST(CroneFootsteps, StepsComeEveryThirdOfASecondAtChaseSpeedAndAboutEveryHalfSecondOnPatrol) {
    // A step is due in the first frame at or past the interval, so a step may come one frame late.
    constexpr double kFrame = HunterWorld::kDt;

    HunterWorld patrol({.hunterAt = {-15, 0, 0}, .patrol = {{15, 0, 0}}, .withPlayer = false, .tune = WithStep});
    patrol.Seconds(2);
    ASSERT_NEAR(patrol.agent().velocity().magnitude(), 2.3f, 0.05f);
    const std::vector<double> walking = StepTimesOver(patrol, 8);
    ASSERT_NEAR(patrol.agent().velocity().magnitude(), 2.3f, 0.05f) << "still walking at the end";
    ASSERT_GE(walking.size(), 14u);
    EXPECT_NEAR(MeanInterval(walking), 0.533, kFrame);
    EXPECT_NEAR(static_cast<double>(walking.size()), 8 / 0.533, 1.5);

    HunterWorld chase({.hunterAt = {-15, 0, 0}, .withPlayer = false, .tune = WithStep});
    chase.Seconds(0.6f);  // past the delayed start, which puts her on alert
    noise::SoundFloor::OnSoundPlayed.Raise({15, 0, 0});
    chase.Seconds(1.5f);
    ASSERT_NEAR(chase.agent().velocity().magnitude(), 4.3f, 0.05f);
    const std::vector<double> running = StepTimesOver(chase, 4);
    ASSERT_NEAR(chase.agent().velocity().magnitude(), 4.3f, 0.05f) << "still running at the end";
    ASSERT_GE(running.size(), 11u);
    EXPECT_NEAR(MeanInterval(running), 0.3, kFrame);
    EXPECT_NEAR(static_cast<double>(running.size()), 4 / 0.3, 1.5);
}
