#pragma once

namespace player {

// The pad's answers to what happens to the player, unless the player switched rumble off.
class PadRumble {
public:
    static void Capture();
    static void TrapSnap();
    static void Shriek();
    // The player's own noise, as loud as it was where they stand (0..1).
    static void Noise(float loudness);
};

}  // namespace player
