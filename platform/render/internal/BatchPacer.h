#pragma once

#include <GLES3/gl3.h>

namespace platform {

// A software rasteriser holds every triangle it has binned in our own memory until it has drawn it, some
// 600 bytes each: a house frame's 80,000 would otherwise all wait at once, its threads falling behind.
// Handed over in batches, each only once the one before it is drawn, that store stays at two batches (the
// one being drawn and the one being binned) and the threads are idle only for the hand-over. A graphics
// card keeps its own queue, so there the pacer does nothing.
class BatchPacer {
public:
    BatchPacer();
    ~BatchPacer();
    BatchPacer(const BatchPacer&) = delete;
    BatchPacer& operator=(const BatchPacer&) = delete;

    void Drew(long triangles);

private:
    bool active_ = false;
    long pending_ = 0;
    GLsync drawing_ = nullptr;  // the batch handed over last
};

}  // namespace platform
