#pragma once

#include <optional>
#include <string_view>

namespace platform {

// A gamepad's buttons by their place (A is the bottom face button on every pad SDL knows); the triggers count
// as buttons once pressed halfway.
enum class PadButton {
    A, B, X, Y, Back, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, LeftTrigger, RightTrigger,
    Count
};

// The sticks, each in [-1, 1] with right and up positive.
enum class PadAxis { LeftX, LeftY, RightX, RightY, Count };

// Names as the input script writes them and prompts show them: "A", "Start", "LB", "RT", "DpadUp" ...
// Matching ignores case.
std::optional<PadButton> PadButtonFromName(std::string_view name);
std::string_view PadButtonName(PadButton button);
// "LeftX", "LeftY", "RightX", "RightY".
std::optional<PadAxis> PadAxisFromName(std::string_view name);

}  // namespace platform
