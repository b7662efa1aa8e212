/*
 * Translates keys to and from names and SDL scancodes. Two tables indexed by the Key value serve
 * both directions: from a key by direct index, and to a key by a search from the front. A short
 * alias list adds second spellings for reading only.
 */
#include "platform/core/Key.h"

#include <array>
#include <cctype>

namespace platform {

namespace {

// Count stands last in Key, so it equals the number of keys. A new key needs its entry at the same
// place in both tables below; a missing one would shift the rest and leave an empty name or a 0 at
// the end.
constexpr int kKeyCount = static_cast<int>(Key::Count);

// Indexed by Key; the digits and arrows use the short names people type.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Escape", "Return", "Tab", "Backspace", "Delete",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Up", "Down", "Left", "Right",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};

// Indexed by Key: SDL's scancodes, which are the USB keyboard usage ids.
constexpr std::array<int, kKeyCount> kScancodes = {
    4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
    39, 30, 31, 32, 33, 34, 35, 36, 37, 38,
    44, 41, 40, 43, 42, 76,
    225, 229, 224, 228, 226, 230,
    82, 81, 80, 79,
    58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69,
};

struct Alias {
    std::string_view name;
    Key key;
};
// The longer engine-style spellings are accepted too.
constexpr std::array<Alias, 16> kAliases = {{
    {"Alpha0", Key::Alpha0}, {"Alpha1", Key::Alpha1}, {"Alpha2", Key::Alpha2}, {"Alpha3", Key::Alpha3},
    {"Alpha4", Key::Alpha4}, {"Alpha5", Key::Alpha5}, {"Alpha6", Key::Alpha6}, {"Alpha7", Key::Alpha7},
    {"Alpha8", Key::Alpha8}, {"Alpha9", Key::Alpha9},
    {"UpArrow", Key::UpArrow}, {"DownArrow", Key::DownArrow},
    {"LeftArrow", Key::LeftArrow}, {"RightArrow", Key::RightArrow},
    {"Enter", Key::Return}, {"Esc", Key::Escape},
}};

// The cast matters because tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// Table names are tried before aliases. "e" matches at index 4 and gives Key::E.
std::optional<Key> KeyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (SameIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
    for (const Alias& a : kAliases)
        if (SameIgnoringCase(a.name, name)) return a.key;
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    int i = static_cast<int>(key);
    // Key::Count and values outside the enum end up as "Unknown".
    return i >= 0 && i < kKeyCount ? kNames[i] : std::string_view("Unknown");
}

int KeyScancode(Key key) {
    int i = static_cast<int>(key);
    // No key in the table has scancode 0, so KeyFromScancode(0) finds nothing.
    return i >= 0 && i < kKeyCount ? kScancodes[i] : 0;
}

std::optional<Key> KeyFromScancode(int scancode) {
    for (int i = 0; i < kKeyCount; ++i)
        if (kScancodes[i] == scancode) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace platform
