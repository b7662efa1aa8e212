#include "platform/render/internal/BatchPacer.h"

#include <cstring>

namespace platform {

namespace {
// Small enough that two batches are a few megabytes, large enough that the threads' turn-around per batch is
// lost in the drawing.
constexpr long kBatchTriangles = 2000;
}

BatchPacer::BatchPacer() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    active_ = renderer && std::strstr(renderer, "llvmpipe");
}

BatchPacer::~BatchPacer() {
    if (drawing_) glDeleteSync(drawing_);
}

void BatchPacer::Drew(long triangles) {
    if (!active_ || (pending_ += triangles) < kBatchTriangles) return;
    pending_ = 0;
    if (drawing_) {
        glClientWaitSync(drawing_, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(drawing_);
    }
    drawing_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

}  // namespace platform
