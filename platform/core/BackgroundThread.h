#pragma once

#include <functional>

namespace platform {

// One thread beside the game's for work that may take a while (making a
// sound), done one piece at a time in the order handed over. It starts with
// the first piece and is joined at exit once the piece it is on is done; what
// still waits then is dropped. One thread, not one a piece: a browser gives a
// page only a small pool of them.
class BackgroundThread {
public:
    // False, and nothing run, where no thread can run beside this one.
    static bool Run(std::function<void()> work);
    // The same, ahead of every piece still waiting.
    static bool RunFirst(std::function<void()> work);
};

}  // namespace platform
