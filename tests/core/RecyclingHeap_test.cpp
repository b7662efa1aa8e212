#include <gtest/gtest.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "platform/core/internal/RecyclingHeap.h"

using platform::RecyclingHeap;

TEST(RecyclingHeap, AFreedBlockServesTheNextRequestOfItsSizeClassOrASmallerOneAndLargeBlocksAreNotKept) {
    RecyclingHeap heap(1024);
    void* a = heap.Allocate(100);
    void* b = heap.Allocate(60);
    EXPECT_EQ(heap.blocksMade(), 2u);
    heap.Free(a);
    // 100 and 120 bytes share a class of 128; 60 bytes is in a class of its own.
    void* c = heap.Allocate(120);
    EXPECT_EQ(c, a);
    void* d = heap.Allocate(100);
    EXPECT_NE(d, a);
    EXPECT_EQ(heap.blocksMade(), 3u);
    // With none of its own class left, a request takes a larger kept block.
    heap.Free(d);
    EXPECT_EQ(heap.Allocate(40), d);
    EXPECT_EQ(heap.blocksMade(), 3u);
    // A block fits what was asked for, alignment included.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(c) % alignof(std::max_align_t), 0u);
    static_cast<unsigned char*>(c)[119] = 1;

    void* big = heap.Allocate(4096);
    heap.Free(big);
    void* again = heap.Allocate(4096);
    EXPECT_EQ(heap.blocksMade(), 5u);
    heap.Free(nullptr);
    for (void* p : {b, c, d, again}) heap.Free(p);
}

TEST(RecyclingHeap, ThreadsSharingItGetBlocksOfTheirOwn) {
    RecyclingHeap heap(1024);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&heap, t] {
            for (int i = 0; i < 2000; ++i) {
                auto* p = static_cast<int*>(heap.Allocate(64));
                *p = t;
                std::this_thread::yield();
                EXPECT_EQ(*p, t);
                heap.Free(p);
            }
        });
    for (auto& t : threads) t.join();
    // At most one block each thread holds at a time.
    EXPECT_LE(heap.blocksMade(), 4u);
}
