#include "platform/render/internal/BatchPacer.h"

#include <cstring>

namespace platform {

namespace {
// Small enough that two waiting batches are a few megabytes, large enough that the threads' turn-around
// per batch is lost in the drawing.
constexpr long kBatchTriangles = 4000;
}

BatchPacer::BatchPacer() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    active_ = renderer && std::strstr(renderer, "llvmpipe");
}

BatchPacer::~BatchPacer() {
    if (older_) glDeleteSync(older_);
    if (newer_) glDeleteSync(newer_);
}

void BatchPacer::Drew(long triangles) {
    if (!active_ || (pending_ += triangles) < kBatchTriangles) return;
    pending_ = 0;
    Wait(older_);
    older_ = newer_;
    newer_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

void BatchPacer::Wait(GLsync& fence) {
    if (!fence) return;
    glClientWaitSync(fence, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(fence);
    fence = nullptr;
}

}  // namespace platform
