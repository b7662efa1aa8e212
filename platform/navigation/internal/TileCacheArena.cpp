/*
 * Bump allocator for tile rebuilds: alloc advances through one block, spills to malloc when it is
 * full, and reset takes everything back.
 */
#include "platform/navigation/internal/TileCacheArena.h"

#include <cstdlib>

namespace platform {

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);
// Rounds up to a multiple of kAlign: with 16, a request for 17 bytes takes 32.
std::size_t Aligned(std::size_t n) { return (n + kAlign - 1) / kAlign * kAlign; }
}  // namespace

TileCacheArena::TileCacheArena(std::size_t bytes)
    : block_(std::make_unique<unsigned char[]>(Aligned(bytes))), capacity_(Aligned(bytes)) {}

TileCacheArena::~TileCacheArena() {
    for (void* p : spilled_) std::free(p);
}

// Invalidates every pointer handed out before.
void TileCacheArena::reset() {
    for (void* p : spilled_) std::free(p);
    spilled_.clear();
    if (needed_ > capacity_) {
        capacity_ = Aligned(needed_ + needed_ / 2);
        block_ = std::make_unique<unsigned char[]>(capacity_);
    }
    top_ = 0;
    needed_ = 0;
}

void* TileCacheArena::alloc(const size_t size) {
    const std::size_t n = Aligned(size);
    // Counts spilled requests too, so reset knows the full demand.
    needed_ += n;
    if (top_ + n <= capacity_) {
        void* p = block_.get() + top_;
        top_ += n;
        return p;
    }
    void* p = std::malloc(n);
    if (p) spilled_.push_back(p);
    return p;
}

}  // namespace platform
