/*
 * Tests the small objects of the house: a vase that returns to its place, a shelf figure that
 * stays where it fell, plaster bits that clink and vanish, and the planks that give creaking
 * boards away. Each test builds its own PropHouse. Where time has to pass, Crone is silenced
 * first, then a script or plain frames run, and the result is read from positions, flags and the
 * audio system's list of plays.
 */
#include <gtest/gtest.h>

#include <string>

#include "HouseRun.h"
#include "noise/ClipTrigger.h"
#include "noise/DecorationScript.h"
#include "noise/NewDecorationScript.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/HouseLayout.h"

namespace {

using house_scenario::kDt;

class PropHouse : public house_scenario::HouseRun {
public:
    PropHouse() : HouseRun(1) {}

    // Crone would only catch the player mid-script.
    void SilenceHunter() {
        // Passing true also reaches inactive behaviours, so this can be called straight after
        // loading, as the plaster test does.
        for (platform::Behaviour* ai : engine.scene().FindBehavioursByClassName("Crone_AI", true)) {
            ai->SetEnabled(false);
            if (auto* agent = ai->gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(false);
        }
    }
    int PlaysOf(const std::string& clip) {
        int n = 0;
        // Each comparison adds 0 or 1. The whole list is counted, not just the plays since the
        // last call.
        for (const auto& p : engine.System<platform::AudioSystem>().plays()) n += p.clip == clip;
        return n;
    }
    void RunFor(float seconds) {
        // The frame index is compared with a fractional quotient, so a part of a frame runs as a
        // whole one; 6 s is about 180 frames.
        for (int i = 0; i < seconds / kDt; ++i) engine.RunFrame(kDt);
    }
};

}  // namespace

TEST(HouseProps, TheKitchenVaseKnockedOverStandsBackInItsPlaceAfterTwentySevenSeconds) {
    PropHouse house;
    ASSERT_TRUE(house.WaitForControl());
    house.SilenceHunter();
    platform::GameObject* vase = house.engine.scene().Find("Vase1");
    ASSERT_NE(vase, nullptr);
    auto* prop = vase->GetComponent<noise::DecorationScript>();
    const platform::Vector3 onTable = vase->transform().position();
    double knocked = -1;
    ASSERT_TRUE(house.Play("prop_vase.txt", 3, [&](double) {
        // Only the first frame that shows the flag sets the time. It is taken from Time::time, not
        // the script's clock, because the wait for the reset below compares against the same
        // clock.
        if (knocked < 0 && prop->isKinematicDisabled) knocked = platform::Time::time();
        return true;
    }));
    ASSERT_GT(knocked, 0) << "walking up to it never knocked it loose";
    // The knock fell within the 3 s script, so this point is 6 to 9 s after it, well before the
    // reset at 27 s.
    house.RunFor(6);
    EXPECT_GT(platform::Vector3::Distance(vase->transform().position(), onTable), 0.2f)
        << "the player's shoulder shoved it";
    EXPECT_LT(vase->transform().position().y, onTable.y - 0.03f) << "it lies on its side";
    EXPECT_TRUE(prop->isWaitingToReset);
    while (platform::Time::time() < knocked + 27.2) house.engine.RunFrame(kDt);
    // The loop above stops 0.2 s after the 27 s mark, which leaves about six frames for the reset
    // to happen.
    EXPECT_FALSE(prop->isWaitingToReset);
    EXPECT_LT(platform::Vector3::Distance(vase->transform().position(), onTable), 0.01f);
}

TEST(HouseProps, TheShelfFigureIsKnockedOnceWithItsSoundAndNeverPutBack) {
    PropHouse house;
    ASSERT_TRUE(house.WaitForControl());
    house.SilenceHunter();
    platform::GameObject* figure = house.engine.scene().Find("ShelfFigure1");
    ASSERT_NE(figure, nullptr);
    const platform::Vector3 standing = figure->transform().position();
    ASSERT_TRUE(house.Play("prop_shelf_figure.txt", 6, [](double) { return true; }));
    EXPECT_TRUE(figure->GetComponent<noise::NewDecorationScript>()->isKinematicDisabled);
    EXPECT_EQ(house.PlaysOf("ornament_fall"), 1) << "the second pass is silent";
    const platform::Vector3 knocked = figure->transform().position();
    EXPECT_GT(platform::Vector3::Distance(knocked, standing), 0.05f);
    // Longer than the vase's 27 s, so a figure that shared that reset would be caught moving back.
    house.RunFor(30);
    EXPECT_LT(platform::Vector3::Distance(figure->transform().position(), knocked), 0.01f);
}

TEST(HouseProps, PlasterBitsClinkOnTheLandingAsTheDayStartsAndAreGoneAfterTwoMinutes) {
    PropHouse house;
    house.SilenceHunter();
    // The test does not wait for control: the bits drop from the moment the scene starts, and
    // waiting would use up part of the times measured here.
    const auto bits = house.engine.scene().FindObjectsOfType<noise::ClipTrigger>();
    ASSERT_EQ(bits.size(), 3u);
    house.RunFor(3);
    EXPECT_EQ(house.PlaysOf("clink"), 3);
    for (auto* bit : bits) EXPECT_LT(bit->transform().position().y, scenes::HouseLayout::kUpperFloorY + 0.1f);
    // Together with the 3 s above this makes 121 s, just past the two minutes.
    house.RunFor(118);
    for (auto* bit : bits) EXPECT_TRUE(bit->gameObject().destroyed());
}

// The tell a player can learn: over every creaking board lies one darker plank, warped a little.
TEST(HouseProps, EveryCreakingBoardShowsADarkerWarpedPlank) {
    PropHouse house;
    int boards = 0;
    // Boards are numbered from 1, and the loop ends at the first number that is not found. A gap
    // in the numbering would hide the boards after it; the minimum of 10 below catches an early
    // end.
    for (int n = 1;; ++n) {
        platform::GameObject* volume = house.engine.scene().Find("CreakingBoard" + std::to_string(n));
        if (!volume) break;
        ++boards;
        SCOPED_TRACE(volume->name());
        platform::Transform* plank = volume->transform().Find(volume->name() + " Plank");
        ASSERT_NE(plank, nullptr);
        auto* look = plank->gameObject().GetComponent<platform::MeshRenderer>();
        ASSERT_NE(look, nullptr);
        const platform::Color c = look->material.color;
        // Weighted brightness, with green counting most. The weights add up to 1, so a plain grey
        // of 0.2 would just fail, while (0.2, 0.15, 0.1) gives about 0.157 and passes.
        EXPECT_LT(0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b, 0.2f) << "darker than the boards round it";
        EXPECT_GT(platform::Vector3::Angle(plank->up(), platform::Vector3::up()), 0.5f) << "warped";
    }
    EXPECT_GE(boards, 10);
}
