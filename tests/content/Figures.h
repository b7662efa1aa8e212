#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// What a listener would notice of a clip, measured plainly.
struct Figures {
    float length = 0;          // seconds
    float peak = 0;            // highest magnitude
    float rmsDb = -200;        // loudness of the whole clip, dBFS
    float attack = 0;          // seconds until half the peak is first reached
    float tailRatio = 0;       // RMS of the last quarter over RMS of the first
    float crossingsPerSecond = 0;  // brightness: high for hiss and ringing, low for thuds
    float wrapJump = 0;        // step from the last sample back to the first

    static float Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
        return to > from ? static_cast<float>(std::sqrt(sum / double(to - from))) : 0.0f;
    }

    static Figures Of(const std::vector<float>& s, int rate) {
        Figures f;
        if (s.empty()) return f;
        f.length = static_cast<float>(s.size()) / rate;
        for (float x : s) f.peak = std::max(f.peak, std::abs(x));
        f.rmsDb = 20 * std::log10(std::max(Rms(s, 0, s.size()), 1e-10f));
        for (std::size_t i = 0; i < s.size(); ++i)
            if (std::abs(s[i]) >= f.peak / 2) {
                f.attack = static_cast<float>(i) / rate;
                break;
            }
        std::size_t q = s.size() / 4;
        f.tailRatio = Rms(s, 3 * q, s.size()) / std::max(Rms(s, 0, q), 1e-10f);
        int crossings = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
        f.crossingsPerSecond = crossings / f.length;
        f.wrapJump = std::abs(s.back() - s.front());
        return f;
    }
};
