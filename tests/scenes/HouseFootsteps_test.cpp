/*
 * Checks which surface the house reports under a point and that the steps heard while walking
 * match it. The first test asks HouseFootsteps directly about fixed points, with no house running.
 * The second plays a walk through three rooms and sorts the recorded footstep clips into time
 * windows, one for each room.
 */
#include <gtest/gtest.h>

#include <string>

#include "HouseRun.h"
#include "platform/audio/internal/AudioSystem.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "scenes/HouseFootsteps.h"
#include "scenes/HouseLayout.h"

namespace {

using scenes::FloorSurface;
using scenes::HouseFootsteps;

TEST(HouseFootsteps, EachFloorOfTheHouseHasItsOwnSurface) {
    // Some points share x and z and differ only in height, so the lookup has to take the storey
    // into account: at (13, 5) a height of -1.2 is stone and 3.2 is wood. The steps are tested at
    // -0.6, halfway between the hall at 0 and the cellar.
    const struct {
        const char* where;
        platform::Vector3 at;
        FloorSurface surface;
    } cases[] = {
        {"the hall's boards", {8, 0, 6}, FloorSurface::Wood},
        {"the living room's rug", {3, 0, 3}, FloorSurface::Rug},
        {"the kitchen's tiles", {3, 0, 9}, FloorSurface::Tile},
        {"the bathroom's tiles", {13, 0, 10}, FloorSurface::Tile},
        {"the cellar floor", {13, -1.2f, 5}, FloorSurface::Stone},
        {"halfway down the cellar steps", {11.8f, -0.6f, 1.5f}, FloorSurface::Stone},
        {"the storeroom above the cellar", {13, 3.2f, 5}, FloorSurface::Wood},
        {"the bedroom above the kitchen", {3, 3.2f, 9}, FloorSurface::Wood},
        {"high on the main stairs", {9.3f, 2.9f, 7.3f}, FloorSurface::Wood},
        {"the path outside the front door", {8, 0, -2}, FloorSurface::Gravel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // Compared by name so that a failure prints the surface in words.
        EXPECT_EQ(scenes::FloorSurfaceName(HouseFootsteps::SurfaceAt(c.at)), scenes::FloorSurfaceName(c.surface));
        EXPECT_EQ(scenes::FootstepClipsOf(c.surface).size(), 4u) << "four steps to draw from";
    }
}

// Walked over in the house, each floor plays only its own steps.
TEST(HouseFootsteps, WalkingFromTilesToStoneToRugChangesTheSteps) {
    house_scenario::HouseRun house(1);
    ASSERT_TRUE(house.WaitForControl());
    for (platform::Behaviour* ai : house.engine.scene().FindBehavioursByClassName("Crone_AI", true)) {
        ai->SetEnabled(false);
        if (auto* agent = ai->gameObject().GetComponent<platform::NavMeshAgent>()) agent->SetEnabled(false);
    }
    auto& audio = house.engine.System<platform::AudioSystem>();
    audio.ClearPlays();
    // Plays are stamped with engine time while the windows count from the start of the script, so
    // this offset is taken off each one.
    const double start = house.engine.time().gameTime();
    ASSERT_TRUE(house.Play("player_floors.txt", 5.5f, [](double) { return true; }));

    // The gaps between the windows, 1.6 to 2.2 and 3.4 to 4.2, leave out the changes from one
    // floor to the next, where either family might be heard.
    const struct {
        const char* floor;
        double from, to;
        const char* family;
    } phases[] = {{"kitchen", 0.3, 1.6, "footstep_tile_"}, {"cellar", 2.2, 3.4, "footstep_stone_"}, {"living room", 4.2, 5.4, "footstep_rug_"}};
    for (const auto& phase : phases) {
        SCOPED_TRACE(phase.floor);
        int steps = 0;
        for (const auto& p : audio.plays()) {
            const double t = p.time - start;
            if (t < phase.from || t > phase.to || !p.clip.starts_with("footstep_")) continue;
            ++steps;
            EXPECT_TRUE(p.clip.starts_with(phase.family)) << p.clip << " at " << t;
        }
        // Without this a silent walk would pass, since the loop above only judges steps that were
        // played.
        EXPECT_GE(steps, 1);
    }
}

}  // namespace
