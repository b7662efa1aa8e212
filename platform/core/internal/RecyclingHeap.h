#pragma once

#include <cstddef>
#include <mutex>

namespace platform {

// Heap memory for a library that frees blocks and asks for the same sizes
// again and again (a navigation tile rebuilt each time a door swings, a
// broadphase node moved between its trees): freed blocks up to `largest`
// bytes are kept by size class, a power of two, and handed out again for
// their class or one up to four times smaller, so once the first swings have
// made them the library stops reaching the heap. Larger blocks come from and
// go back to the heap. Safe to share between threads.
class RecyclingHeap {
public:
    explicit RecyclingHeap(std::size_t largest) : largest_(largest) {}
    ~RecyclingHeap();  // frees the blocks it keeps; those still out are their holders'
    RecyclingHeap(const RecyclingHeap&) = delete;
    RecyclingHeap& operator=(const RecyclingHeap&) = delete;

    void* Allocate(std::size_t bytes);
    void Free(void* block);  // nullptr is fine
    // How many blocks have come from the heap so far.
    std::size_t blocksMade();

private:
    struct alignas(std::max_align_t) Header {
        int sizeClass;  // kClasses: not kept
        Header* next;
    };
    static constexpr int kClasses = 48;

    std::mutex mutex_;
    std::size_t largest_;
    Header* kept_[kClasses] = {};
    std::size_t blocksMade_ = 0;
};

}  // namespace platform
