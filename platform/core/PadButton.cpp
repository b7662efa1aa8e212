/*
 * Translates pad buttons and axes to and from their text names by using the enum value as an index
 * into a name table.
 */
#include "platform/core/PadButton.h"

#include <array>
#include <cctype>

namespace platform {

namespace {

// Must stay in the enum's order, since the lookups cast between index and enum value.
constexpr std::array<std::string_view, static_cast<int>(PadButton::Count)> kButtonNames = {
    "A", "B", "X", "Y", "Back", "Start", "LS", "RS", "LB", "RB",
    "DpadUp", "DpadDown", "DpadLeft", "DpadRight", "LT", "RT",
};
constexpr std::array<std::string_view, static_cast<int>(PadAxis::Count)> kAxisNames = {
    "LeftX", "LeftY", "RightX", "RightY",
};

// The unsigned char casts matter: std::tolower is undefined for negative values other than EOF,
// which a plain char can hold.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<PadButton> PadButtonFromName(std::string_view name) {
    for (std::size_t i = 0; i < kButtonNames.size(); ++i)
        if (SameIgnoringCase(kButtonNames[i], name)) return static_cast<PadButton>(i);
    return std::nullopt;
}

std::string_view PadButtonName(PadButton button) {
    const auto i = static_cast<std::size_t>(button);
    // Count and other values outside the table, negative ones included once cast to size_t, give
    // "Unknown".
    return i < kButtonNames.size() ? kButtonNames[i] : std::string_view("Unknown");
}

std::optional<PadAxis> PadAxisFromName(std::string_view name) {
    for (std::size_t i = 0; i < kAxisNames.size(); ++i)
        if (SameIgnoringCase(kAxisNames[i], name)) return static_cast<PadAxis>(i);
    return std::nullopt;
}

}  // namespace platform
