#pragma once

#include "app/Options.h"

namespace app {

// Runs the game as the options say and returns the process exit code.
int RunGame(const Options& options);

}  // namespace app
