#pragma once

#include <GLES3/gl3.h>

namespace platform {

// A software rasteriser holds every triangle it has binned in our own memory until it has drawn it, some
// 600 bytes each: a house frame's 80,000 would otherwise all wait at once, its threads falling behind.
// Handed over in batches, with at most two batches waiting, that store stays a few megabytes and the
// threads still always have work. A graphics card keeps its own queue, so there the pacer does nothing.
class BatchPacer {
public:
    BatchPacer();
    ~BatchPacer();
    BatchPacer(const BatchPacer&) = delete;
    BatchPacer& operator=(const BatchPacer&) = delete;

    void Drew(long triangles);

private:
    void Wait(GLsync& fence);

    bool active_ = false;
    long pending_ = 0;
    GLsync older_ = nullptr, newer_ = nullptr;
};

}  // namespace platform
