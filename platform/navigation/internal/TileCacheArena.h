#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <DetourTileCacheBuilder.h>

namespace platform {

// The tile cache's scratch memory for rebuilding a tile: one block handed out
// in order and taken back whole when the next tile starts, as the cache
// expects of its allocator. A build that needs more than the block gets the
// rest from the heap once, and the block grows to fit before the next build,
// so rebuilding tiles as doors swing stops allocating after the first swings.
class TileCacheArena : public dtTileCacheAlloc {
public:
    explicit TileCacheArena(std::size_t bytes);
    ~TileCacheArena() override;

    void reset() override;
    void* alloc(const size_t size) override;
    void free(void*) override {}

private:
    std::unique_ptr<unsigned char[]> block_;
    std::size_t capacity_;
    std::size_t top_ = 0;
    std::size_t needed_ = 0;  // what the last build asked for in all
    std::vector<void*> spilled_;
};

}  // namespace platform
