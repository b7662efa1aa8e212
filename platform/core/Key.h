#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Escape, Return, Tab, Backspace, Delete,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

// Names as the input script writes them: "E", "Space", "Escape", "1", "Up", "F3" ...
// Matching ignores case; "Alpha1", "UpArrow", "Enter" and "Esc" are accepted too.
std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

// The key's place on the keyboard as SDL numbers it (its scancode, the USB usage id): a binding stored as this
// number means the same place on a QWERTY, AZERTY or Dvorak layout. Our key names are the US layout's.
int KeyScancode(Key key);
std::optional<Key> KeyFromScancode(int scancode);

}  // namespace platform
