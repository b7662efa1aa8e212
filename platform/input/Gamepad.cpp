/*
 * Passes a rumble request to the current engine's rumble system, which brings it into range and
 * then records it or sends it to the pads.
 */
#include "platform/input/Gamepad.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/input/internal/RumbleSystem.h"
#include "platform/input/internal/SdlGamepads.h"

namespace platform {

void Gamepad::Rumble(float low, float high, float seconds) {
    Engine::Current().System<RumbleSystem>().Rumble(low, high, seconds);
}

void RumbleSystem::Rumble(float low, float high, float seconds) {
    // std::clamp lets NaN through, so it is turned into 0 first.
    auto unit = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
    // Longer than any pulse the game means; SDL would take a huge number as "forever".
    seconds = std::isnan(seconds) ? 0.0f : std::clamp(seconds, 0.0f, 5.0f);
    if (Engine::Current().headless()) {
        requests_.push_back({Engine::Current().time().gameTime(), unit(low), unit(high), seconds});
        return;
    }
    // SDL counts in whole milliseconds: 0.25 s becomes 250.
    SdlGamepads::Rumble(unit(low), unit(high), static_cast<std::uint32_t>(seconds * 1000));
}

}  // namespace platform
