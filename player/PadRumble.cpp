/*
 * Gives each event its own strengths and duration and sends them through Pulse, which drops them
 * without a pad or with rumble off.
 */
#include "player/PadRumble.h"

#include <algorithm>

#include "platform/core/Input.h"
#include "platform/input/Gamepad.h"
#include "player/Controls.h"

namespace player {

namespace {

void Pulse(float low, float high, float seconds) {
    if (!platform::Input::padConnected() || !Controls::RumbleEnabled()) return;
    platform::Gamepad::Rumble(low, high, seconds);
}

}  // namespace

void PadRumble::Capture() { Pulse(1, 1, 0.8f); }
void PadRumble::TrapSnap() { Pulse(0.9f, 0.6f, 0.35f); }
void PadRumble::Shriek() { Pulse(0.4f, 0.9f, 0.5f); }
void PadRumble::Noise(float loudness) {
    loudness = std::clamp(loudness, 0.0f, 1.0f);
    // Loudness 0.5 gives 0.3 and 0.1; silence sends no pulse.
    if (loudness > 0) Pulse(0.6f * loudness, 0.2f * loudness, 0.15f);
}

}  // namespace player
