#pragma once

#include <optional>

#include "platform/core/Key.h"
#include "platform/core/PadButton.h"

namespace platform {

// Our key for the key at an SDL scancode (its place, whatever the layout prints on it); keys the game never
// reads have none.
std::optional<Key> KeyFromSdlScancode(int sdlScancode);
std::optional<PadButton> PadButtonFromSdl(int sdlButton);

}  // namespace platform
