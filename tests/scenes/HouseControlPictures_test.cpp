#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/render/Draw2D.h"
#include "scenes/HouseControlPictures.h"

using platform::Draw2D;
using platform::TextureId;
using scenes::HouseControlPictures;

namespace {

// The opacity of the picture's pixel `radius` (a share of its width) out from its middle at `degrees`.
int AlphaAt(TextureId id, float radius, float degrees) {
    int w = 0, h = 0;
    if (!Draw2D::TextureSize(id, w, h)) return -1;
    const float a = degrees * 3.14159265f / 180;
    const int x = static_cast<int>(std::lround(w * (0.5f + radius * std::cos(a)) - 0.5f));
    const int y = static_cast<int>(std::lround(h * (0.5f + radius * std::sin(a)) - 0.5f));
    return Draw2D::TexturePixels(id)[(static_cast<std::size_t>(y) * w + x) * 4 + 3];
}

}  // namespace

// The touch controls in one style: every button's figure stands clear inside the same ring the joystick wears.
TEST(HouseControlPictures, EveryButtonsFigureStandsClearInsideTheJoysticksRing) {
    const std::pair<const char*, TextureId> buttons[] = {{"stand", HouseControlPictures::Stand()},
                                                         {"crouch", HouseControlPictures::Crouch()},
                                                         {"hide", HouseControlPictures::Hide()},
                                                         {"emerge", HouseControlPictures::Emerge()}};
    for (const auto& [name, id] : buttons) {
        int figure = 0;
        for (float r = 0; r < 0.3f; r += 0.02f)
            for (float d = 0; d < 360; d += 15) figure += AlphaAt(id, r, d) > 200;
        EXPECT_GT(figure, 10) << name << " has no figure";
        for (float d = 0; d < 360; d += 22.5f) {
            EXPECT_GT(AlphaAt(id, 0.44f, d), 200) << name << ": no ring at " << d << " degrees";
            EXPECT_EQ(AlphaAt(id, 0.44f, d), AlphaAt(HouseControlPictures::Ring(), 0.44f, d)) << name;
            EXPECT_LT(AlphaAt(id, 0.375f, d), 40) << name << ": the figure touches the ring at " << d << " degrees";
        }
    }
}
