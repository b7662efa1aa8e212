#include "platform/physics/internal/BulletHeap.h"

#include <LinearMath/btAlignedAllocator.h>

namespace platform {

namespace {
// Tree nodes, manifolds and small arrays; the meshes' big arrays go to the heap.
constexpr std::size_t kLargestKept = 1024;

void* Allocate(size_t size) { return BulletHeap().Allocate(size); }
void Free(void* block) { BulletHeap().Free(block); }

const bool installed = [] {
    btAlignedAllocSetCustom(Allocate, Free);
    return true;
}();
}  // namespace

RecyclingHeap& BulletHeap() {
    // Never destroyed: Bullet objects may still be freed while the program exits.
    static RecyclingHeap* heap = new RecyclingHeap(kLargestKept);
    return *heap;
}

}  // namespace platform
