/*
 * Checks how a spawn point for a trap is chosen, with the random draw and the test for a point's
 * presence passed in as lambdas. The draw returns a fixed number and counts its calls, so each
 * case checks the result and also how often chance was asked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "hunter/TrapPlacement.h"

TEST(CroneTrapPlacement, ADrawnPresentPointGetsTheTrapAndAnythingMissingMeansNoTrap) {
    struct Case {
        const char* what;
        bool hasTemplate;
        // An entry of false stands for a point that is in the list but gone.
        std::vector<bool> present;  // one entry a spawn point
        int drawn;
        std::optional<int> index;
        int draws;
    };
    const Case cases[] = {
        {"a present point", true, {true, true, true}, 2, 2, 1},
        {"the only point", true, {true}, 0, 0, 1},
        {"the drawn point is gone: no second draw", true, {true, false, true}, 1, std::nullopt, 1},
        {"no template: nothing drawn", false, {true, true}, 0, std::nullopt, 0},
        {"no points: nothing drawn", true, {}, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const int count = static_cast<int>(c.present.size());
        int draws = 0;
        const std::optional<int> index = hunter::ChooseTrapSpawnPoint(
            c.hasTemplate, count,
            [&](int drawCount) {
                ++draws;
                // The draw must cover the whole list, missing points included; otherwise the drawn
                // number would not match the list's own indices.
                EXPECT_EQ(drawCount, count) << c.what;
                return c.drawn;
            },
            [&](int i) { return static_cast<bool>(c.present[static_cast<std::size_t>(i)]); });
        EXPECT_EQ(index, c.index) << c.what;
        EXPECT_EQ(draws, c.draws) << c.what;
    }
}
