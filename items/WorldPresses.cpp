/*
 * Lets presses through only while the time scale is above zero.
 */
#include "items/WorldPresses.h"

#include "platform/core/Time.h"

namespace items {

bool PressesReachTheWorld() { return platform::Time::timeScale() > 0; }

}  // namespace items
