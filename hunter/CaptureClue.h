#pragma once

#include <string>
#include <string_view>

#include "platform/core/Vector3.h"

namespace hunter {

// What led her to the player, kept as she hunts so a capture can be told
// afterwards: the noise she went to (if the chase grew out of it) and how far
// away she first saw them.
struct CaptureClue {
    enum class Noise { None, Board, Bell, FallenObject };
    Noise noise = Noise::None;
    platform::Vector3 noisePosition;
    float sightDistance = -1;  // none: she never saw them (a reach under cover)
};

// "她听见了大厅的地板响，又在 6 米外看见了你 · She heard a board in the hall, then saw you at 6 m".
// `roomZh` and `roomEn` name where the noise was ("大厅", "the hall"); empty when it is nowhere known.
std::string DescribeCapture(const CaptureClue& clue, std::string_view roomZh, std::string_view roomEn);

}  // namespace hunter
