#pragma once

#include <string>

#include "platform/core/Vector3.h"

namespace extra {

// A world position as the log lines of the extra area write it: "(1.00, 0.00, -2.50)".
std::string PositionText(platform::Vector3 p);

}  // namespace extra
