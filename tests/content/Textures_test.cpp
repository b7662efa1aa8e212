/*
 * Generates every listed texture at 128 by 128 and judges it by its green channel: enough
 * contrast, enough brightness, and no visible jump where the last column meets the first. The seam
 * limit is relative, taken from the steepest column step inside the same image, so a texture with
 * hard edges of its own is not failed for having them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/textures/Textures.h"

TEST(Textures, EachIsPatternedAndTilesWithoutASeam) {
    struct Case {
        const char* name;
        content::Textures::Image image;
    };
    const Case cases[] = {{"wood", content::Textures::WoodPlanks(128)},
                          {"wallpaper", content::Textures::Wallpaper(128)},
                          {"tiles", content::Textures::Tiles(128)},
                          {"plaster", content::Textures::Plaster(128)},
                          {"brick", content::Textures::Brick(128)},
                          {"damask", content::Textures::Damask(128)}};
    for (const Case& c : cases) {
        const auto& px = c.image.rgba;
        ASSERT_EQ(px.size(), 128u * 128u * 4u) << c.name;
        double mean = 0, variance = 0;
        // Four entries make a pixel, so i + 1 is the green one.
        for (std::size_t i = 0; i < px.size(); i += 4) mean += px[i + 1];
        mean /= 128 * 128;
        for (std::size_t i = 0; i < px.size(); i += 4) variance += (px[i + 1] - mean) * (px[i + 1] - mean);
        variance /= 128 * 128;
        // A variance of 4 is a standard deviation of 2 levels.
        EXPECT_GT(variance, 4.0) << c.name << " is flat";
        EXPECT_GT(mean, 20.0) << c.name << " is too dark to read";

        // The jump across the wrap must be no bigger than jumps between neighbouring columns inside the image.
        auto columnStep = [&](int a, int b) {
            double sum = 0;
            for (int y = 0; y < 128; ++y) sum += std::abs(px[(y * 128 + a) * 4 + 1] - px[(y * 128 + b) * 4 + 1]);
            return sum / 128;
        };
        double inside = 0;
        for (int x = 0; x < 127; ++x) inside = std::max(inside, columnStep(x, x + 1));
        // If the steepest inner step averages 10, the wrap may average up to 12.
        EXPECT_LE(columnStep(127, 0), inside + 2) << c.name << " has a seam";
    }
    EXPECT_EQ(content::Textures::WoodPlanksTexture(), content::Textures::WoodPlanksTexture());
}
