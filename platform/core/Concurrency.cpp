/*
 * Chooses threaded or in-line work by build and core count.
 */
#include "platform/core/Concurrency.h"

#include <thread>

namespace platform {

bool WorkRunsSideBySide() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;
#else
    // An unknown count is reported as 0 and gives false.
    return std::thread::hardware_concurrency() > 1;
#endif
}

}  // namespace platform
