/*
 * Works out the two settings values that depend on a condition.
 */
#include "menus/GameSettings.h"

#include "platform/render/Application.h"

namespace menus {

IntSetting GameSettings::MuteOnFocusLoss() {
    return {"MuteOnFocusLoss", platform::Application::isTouchScheme() ? 1 : 0, 0, 1};
}

// Any other number, even one out of range, gives 60.
int GameSettings::FrameRateOf(int frameCap) {
    if (frameCap == 0) return 30;
    if (frameCap == 2) return -1;
    return 60;
}

}  // namespace menus
