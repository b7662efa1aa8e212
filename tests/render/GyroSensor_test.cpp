#include <gtest/gtest.h>

#include "platform/render/internal/GyroSensor.h"

using platform::GyroSensor;
using platform::Vector3;

// However the screen is held, turning to the right (clockwise seen from above, about the screen's up axis) turns
// the view right, and tipping the top edge towards the player (about the screen's right axis) looks up.
TEST(GyroSensor, TurnsAreReadInTheFrameOfTheScreenAsItIsHeld) {
    struct Case {
        GyroSensor::Orientation orientation;
        Vector3 up, right;  // the screen's axes in the device's own
    };
    const Case cases[] = {
        {GyroSensor::Orientation::Portrait, {0, 1, 0}, {1, 0, 0}},
        {GyroSensor::Orientation::PortraitFlipped, {0, -1, 0}, {-1, 0, 0}},
        {GyroSensor::Orientation::Landscape, {1, 0, 0}, {0, -1, 0}},
        {GyroSensor::Orientation::LandscapeFlipped, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        const int which = static_cast<int>(c.orientation);
        const platform::Vector2 turn = GyroSensor::ToScreen(c.up * -0.5f, c.orientation);
        EXPECT_NEAR(turn.x, 28.65f, 0.01f) << which;
        EXPECT_NEAR(turn.y, 0, 1e-5f) << which;
        const platform::Vector2 tilt = GyroSensor::ToScreen(c.right, c.orientation);
        EXPECT_NEAR(tilt.x, 0, 1e-5f) << which;
        EXPECT_NEAR(tilt.y, 57.30f, 0.01f) << which;
        // Spinning in the screen's own plane is no look.
        EXPECT_EQ(GyroSensor::ToScreen({0, 0, 2}, c.orientation), platform::Vector2(0, 0)) << which;
    }
}
