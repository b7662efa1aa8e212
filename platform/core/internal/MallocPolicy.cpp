#include "platform/core/internal/MallocPolicy.h"

#include <cstdlib>  // says whether this is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void ReturnLargeBlocksWhenFreed() {
#if defined(__GLIBC__)
    // By itself glibc raises that size each time such a block is freed, up to 32 MB: after the first sound or
    // texture is freed the next ones are carved from the heap, and freed there they leave holes it keeps.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace platform
