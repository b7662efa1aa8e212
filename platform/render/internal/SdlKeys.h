#pragma once

#include <optional>

#include "platform/core/Key.h"

namespace platform {

// Our key for an SDL key code; keys the game never reads have none.
std::optional<Key> KeyFromSdl(int sdlKeycode);

}  // namespace platform
