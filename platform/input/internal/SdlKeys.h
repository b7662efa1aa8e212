#pragma once

#include <optional>

#include "platform/core/Key.h"
#include "platform/core/PadButton.h"

namespace platform {

// Our key for the key at an SDL scancode (its place, whatever the layout prints on it); keys the game never
// reads have none.
std::optional<Key> KeyFromSdlScancode(int sdlScancode);
// A gamepad button as the key it stands for in the menus: the pad's arrows, A for Return, Start for Escape, so
// the menus and the settings panel work from a gamepad as from a keyboard.
std::optional<Key> KeyFromControllerButton(int sdlButton);
std::optional<PadButton> PadButtonFromSdl(int sdlButton);

}  // namespace platform
