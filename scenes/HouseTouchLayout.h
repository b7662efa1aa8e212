#pragma once

#include "menus/TouchLayout.h"

namespace platform {
class Canvas;
class RectTransform;
class Scene;
}  // namespace platform
namespace player {
class PlayerMovement;
}
namespace menus {
class TouchControls;
}

namespace scenes {

// Where the on-screen controls stand. Every canvas that holds a control scales from the same reference
// resolution, so the gaps between controls scale with them and hold on any screen shape; the places
// themselves are the player's layout (menus::TouchLayout), all above the look field.
class HouseTouchLayout {
public:
    static void Scale(platform::Canvas& canvas);
    // Makes the widget (a child of its canvas) the given control, at its phone default until the layout is read.
    static void Place(platform::RectTransform& rect, menus::TouchLayout::Control control);
    // Gathers every control of the built scene under the stored layout.
    static menus::TouchControls& Gather(platform::Scene& scene, player::PlayerMovement* movement);
};

}  // namespace scenes
