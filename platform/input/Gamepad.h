#pragma once

namespace platform {

// The pad's motors. Without a window the request is only recorded (tests read it); with one it goes to every
// connected pad that has motors.
class Gamepad {
public:
    // Strengths of the low- and high-frequency motors in [0, 1], for `seconds`.
    static void Rumble(float low, float high, float seconds);
};

}  // namespace platform
