#pragma once

#include "platform/core/Vector3.h"

namespace autoplay {

// A walkable place on the floor next to `at` (a thing on a shelf board or a
// table top) from which it is in reach, the nearer to `from` the better; the
// floor under `at` when there is none.
platform::Vector3 StandNear(platform::Vector3 at, platform::Vector3 from);

}  // namespace autoplay
