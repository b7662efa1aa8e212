#include "platform/navigation/internal/DetourHeap.h"

#include <DetourAlloc.h>

namespace platform {

namespace {
// A tile's data is a few kilobytes; the query's node pool, made once, is larger.
constexpr std::size_t kLargestKept = 64 * 1024;

void* Allocate(size_t size, dtAllocHint) { return DetourHeap().Allocate(size); }
void Free(void* block) { DetourHeap().Free(block); }

const bool installed = [] {
    dtAllocSetCustom(Allocate, Free);
    return true;
}();
}  // namespace

RecyclingHeap& DetourHeap() {
    // Never destroyed: Detour objects may still be freed while the program exits.
    static RecyclingHeap* heap = new RecyclingHeap(kLargestKept);
    return *heap;
}

}  // namespace platform
