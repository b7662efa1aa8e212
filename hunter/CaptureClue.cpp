/*
 * Builds a one-line account of a capture, Chinese first and English after the dot. The noise, if
 * there was one, opens the sentence; the sighting or the hiding place closes it, worded by whether
 * an opening exists.
 */
#include "hunter/CaptureClue.h"

#include <cmath>

namespace hunter {

namespace {

struct NoiseWords {
    const char* zh;
    const char* en;
};

NoiseWords Words(CaptureClue::Noise noise) {
    switch (noise) {
        case CaptureClue::Noise::Board: return {"地板响", "a board creak"};
        case CaptureClue::Noise::Bell: return {"铃声", "the bell"};
        case CaptureClue::Noise::FallenObject: return {"东西掉落的声音", "something fall"};
        case CaptureClue::Noise::None: break;
    }
    return {"", ""};
}

}  // namespace

std::string DescribeCapture(const CaptureClue& clue, std::string_view roomZh, std::string_view roomEn) {
    const bool heard = clue.noise != CaptureClue::Noise::None;
    // A negative distance means no sighting, while 0 counts as one.
    const bool saw = clue.sightDistance >= 0;
    // Halves round away from zero: 5.5 reads as 6 and 0.4 as 0.
    const std::string metres = saw ? std::to_string(static_cast<int>(std::lround(clue.sightDistance))) : "";
    std::string zh, en;
    if (heard) {
        const NoiseWords w = Words(clue.noise);
        zh = "她听见了" + (roomZh.empty() ? std::string() : std::string(roomZh) + "的") + w.zh;
        en = std::string("She heard ") + w.en + (roomEn.empty() ? "" : " in " + std::string(roomEn));
    }
    if (saw) {
        zh += (heard ? "，又在 " : "她在 ") + metres + " 米外看见了你";
        en += (heard ? ", then saw you at " : "She saw you at ") + metres + " m";
    } else {
        zh += heard ? "，找到了躲着的你" : "她找到了躲着的你";
        en += heard ? ", then found you in hiding" : "She found you in hiding";
    }
    return zh + " · " + en;
}

}  // namespace hunter
