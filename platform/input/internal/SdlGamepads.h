#pragma once

#include <cstdint>

union SDL_Event;

namespace platform {

class Input;

// The pads SDL's game controller API knows, opened as they arrive and closed as they leave; their buttons and
// sticks go into the frame's input. One set for the process, as SDL's own is.
class SdlGamepads {
public:
    // True when the event was a pad's (it has then been applied to `input`).
    static bool HandleEvent(const SDL_Event& event, Input& input);
    // Every open pad; pads without motors ignore it.
    static void Rumble(float low, float high, std::uint32_t milliseconds);
    static int openCount();
};

}  // namespace platform
