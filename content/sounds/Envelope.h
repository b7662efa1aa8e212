#pragma once

namespace content {

// Attack, hold, exponential decay and release: the loudness over time of one
// struck, plucked or voiced event. Times in seconds.
class Envelope {
public:
    float attack = 0.002f;
    float hold = 0;
    // Seconds for the level to fall by 60 dB after the hold.
    float decay = 0.2f;
    float sustain = 0;
    // Optional end: from `releaseAt` on the level falls to 0 over `release`.
    float releaseAt = -1;
    float release = 0.05f;

    float At(float t) const;
    static Envelope Percussive(float attack, float decay) {
        Envelope e;
        e.attack = attack;
        e.decay = decay;
        return e;
    }
};

}  // namespace content
