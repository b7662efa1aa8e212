/*
 * Checks that two screen effects grow as an enemy comes near and glide to their new strength. The
 * target is full at 2 or closer, zero at 10 or beyond, and follows an eased curve in between. Each
 * frame moves the shown intensity part of the way to that target, so tests of final values run
 * many frames first and the glide test looks at every single step.
 */
#include <gtest/gtest.h>

#include "menus/PostProcessByDistance.h"
#include "support/SceneFixture.h"

using menus::PostProcessByDistance;
using platform::Vector3;

namespace {

// The player's camera at the origin and an enemy `distance` ahead.
struct Nearness : test_support::SceneFixture {
    PostProcessByDistance* effects = nullptr;
    platform::PostProcessVolume* volume = nullptr;
    platform::GameObject* enemy = nullptr;

    explicit Nearness(float distance, bool withVolume = true) {
        Load([&](platform::Scene& s) {
            if (withVolume) {
                volume = &s.CreateObject("Volume").AddComponent<platform::PostProcessVolume>();
                // A value other than 0, so that clearing it at start-up can be seen.
                volume->vignette.intensity = 0.3f;
            }
            enemy = &s.CreateObject("Enemy");
            enemy->transform().SetPosition({0, 0, distance});
            effects = &s.CreateObject("Camera").AddComponent<PostProcessByDistance>();
            effects->targetEnemy = &enemy->transform();
        });
        Frames(1);
    }
    void MoveTo(float distance) { enemy->transform().SetPosition({0, 0, distance}); }
};

}  // namespace

TEST(NearnessEffects, SettleAtTheirEasedStrengthForEachDistance) {
    struct Case {
        const char* name;
        float distance, chromatic, vignette;
    };
    // At distance 4 the enemy is (4 - 2) / 8 = 0.25 of the way out. The eased value is 3 * 0.0625
    // - 2 * 0.015625 = 0.15625, which leaves a strength of 0.84375. That factor scales the full
    // intensities of 0.5 and 0.46.
    const Case cases[] = {
        {"inside the near distance", 1, 0.5f, 0.46f},
        {"exactly at the near distance", 2, 0.5f, 0.46f},
        {"half way: the eased curve passes its middle", 6, 0.25f, 0.23f},
        {"a quarter of the way", 4, 0.5f * 0.84375f, 0.46f * 0.84375f},
        {"exactly at the far distance", 10, 0, 0},
        {"beyond the far distance", 25, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nearness n(c.distance);
        // At a tenth of the remaining gap per frame, 300 frames leave far less than the tolerance
        // of 0.001.
        n.Frames(300, 0.02f);
        EXPECT_NEAR(n.volume->chromaticAberration.intensity, c.chromatic, 1e-3f);
        EXPECT_NEAR(n.volume->vignette.intensity, c.vignette, 1e-3f);
    }
}

TEST(NearnessEffects, StartAtZeroAndGlideTowardTheirTargetsWithoutJumps) {
    Nearness n(20);
    EXPECT_TRUE(n.Logged("后期处理组件初始化成功，默认效果为0"));
    EXPECT_FLOAT_EQ(n.volume->vignette.intensity, 0) << "the scene's own value is cleared";
    n.MoveTo(2);
    float last = 0;
    int frames = 0;
    // Closing a tenth of the gap per frame takes about 44 frames to reach 99 percent, as 0.9^44 is
    // just under 0.01. The limit of 200 ends the loop if the effect stalls.
    while (n.volume->chromaticAberration.intensity < 0.5f * 0.99f && frames < 200) {
        n.Frames(1, 0.02f);
        const float now = n.volume->chromaticAberration.intensity;
        EXPECT_GT(now, last);
        // A tenth of the full 0.5 is 0.05, the largest step, taken when the effect starts from 0.
        // The small addition allows for float rounding.
        EXPECT_LE(now - last, 0.5f * 0.1f + 1e-5f) << "never more than a tenth of the way in a 0.02 s frame";
        EXPECT_LE(now, 0.5f);
        last = now;
        ++frames;
    }
    EXPECT_GT(frames, 20) << "a glide, not a jump";
    EXPECT_LT(frames, 200);
}

TEST(NearnessEffects, EqualDistancesGiveFullEffects) {
    Nearness n(7);
    // The range is now 0 wide, so a fraction of the way cannot be computed by division. Even at
    // distance 7, beyond both limits, the result is full strength.
    n.effects->minDistance = n.effects->maxDistance = 5;
    n.Frames(300, 0.02f);
    EXPECT_NEAR(n.volume->chromaticAberration.intensity, 0.5f, 1e-3f);
}

TEST(NearnessEffects, WithoutAVolumeTheyReportItAndDoNothing) {
    Nearness n(2, false);
    n.Frames(10);
    EXPECT_TRUE(n.Logged("PostProcessByDistance: "));
    // At distance 2 the target would be full strength, so a value still at 0 after ten frames
    // shows that the update did no work.
    EXPECT_FLOAT_EQ(n.effects->currentChromatic, 0);
}
