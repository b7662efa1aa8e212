#pragma once

#include <optional>

#include "platform/core/Key.h"

namespace platform {

// Our key for an SDL key code; keys the game never reads have none.
std::optional<Key> KeyFromSdl(int sdlKeycode);
// A gamepad button as the key it stands for: the pad's arrows, A for Return, B and Start for Escape, so the
// menus and the settings panel work from a gamepad as from a keyboard.
std::optional<Key> KeyFromControllerButton(int sdlButton);

}  // namespace platform
