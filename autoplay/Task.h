#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Key.h"
#include "platform/core/Vector3.h"

namespace autoplay {

// One thing to do somewhere: walk there, look over some points, then aim at
// one and press a key once the screen offers the use.
struct Task {
    std::string what;  // for the log
    platform::Vector3 stand;
    float tolerance = 0.45f;
    std::vector<platform::Vector3> looks;  // looked over in turn once there
    // What to aim at; nothing when it is gone (the task then ends unpressed).
    std::function<std::optional<platform::Vector3>()> aim;
    std::string prompt;  // the widget that shows the use is on offer; empty: none to wait for
    std::optional<platform::Key> press;
    bool click = false;  // the primary mouse button instead of a key
    int presses = 1;
    float settle = 0.6f;  // seconds to wait after each press
    // Aim and press on the way, as soon as the use is offered within reach,
    // rather than stopping at the stand first.
    bool onTheRun = false;
};

// How a task ended.
enum class TaskEnd { Done, Unreached, AimFailed };

}  // namespace autoplay
