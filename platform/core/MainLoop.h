#pragma once

#include <functional>

namespace platform {

// Calls step once a frame until it says the run is over, then finish, whose result is the run's exit code.
// Natively all of it happens inside this call. In a browser the page owns the loop and calls step once a
// display frame: this returns 0 at once, so whatever step and finish use must outlive the call.
int RunMainLoop(std::function<bool()> step, std::function<int()> finish);

}  // namespace platform
