#include "platform/core/internal/RecyclingHeap.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace platform {

RecyclingHeap::~RecyclingHeap() {
    for (Header* h : kept_)
        while (h) {
            Header* next = h->next;
            std::free(h);
            h = next;
        }
}

void* RecyclingHeap::Allocate(std::size_t bytes) {
    const bool kept = bytes <= largest_;
    const int sizeClass = kept ? std::bit_width(bytes > 1 ? bytes - 1 : 1) : kClasses;
    Header* h = nullptr;
    {
        std::lock_guard lock(mutex_);
        // A kept block up to four times as large will do when none of its own class is left, as when a
        // tile is rebuilt smaller than before; a larger one would be wasted on it.
        for (int c = sizeClass; kept && c < std::min(sizeClass + 3, kClasses) && !h; ++c)
            if (kept_[c]) {
                h = kept_[c];
                kept_[c] = h->next;
            }
        if (!h) ++blocksMade_;
    }
    if (!h) {
        h = static_cast<Header*>(std::malloc(sizeof(Header) + (kept ? std::size_t{1} << sizeClass : bytes)));
        if (!h) return nullptr;
        h->sizeClass = sizeClass;
    }
    return h + 1;
}

void RecyclingHeap::Free(void* block) {
    if (!block) return;
    Header* h = static_cast<Header*>(block) - 1;
    if (h->sizeClass == kClasses) {
        std::free(h);
        return;
    }
    std::lock_guard lock(mutex_);
    h->next = kept_[h->sizeClass];
    kept_[h->sizeClass] = h;
}

std::size_t RecyclingHeap::blocksMade() {
    std::lock_guard lock(mutex_);
    return blocksMade_;
}

}  // namespace platform
