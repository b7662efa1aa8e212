#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/Draw2D.h"

namespace platform {

class BatchPacer;
class Camera;
class GlProgram;
class Mesh;
class RenderSystem;
class RenderTexture;

// Draws a frame with OpenGL ES 3.0: cameras into their targets, the screen cameras into the scene buffer (at the
// render scale), the post-processing pass that scales it up, the frame's 2D quads, then the brightness curve.
// Renderers sharing a mesh and a texture are drawn as one instanced call. Exists only while a GL context is
// current.
class GlRenderer {
public:
    // `keepsFrame`: the finished frame stays in a buffer of its own, which the window then shows and which can
    // be read back at any time. Otherwise it is drawn straight into the window, a full-screen buffer less, and
    // can be read back only until the window shows it.
    explicit GlRenderer(bool keepsFrame);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    static GlRenderer* active() { return active_; }
    bool ready() const;

    // Size of the drawable in pixels (high-DPI aware); set by the window.
    void Resize(int width, int height);
    void DrawFrame(RenderSystem& system);
    // Shows the last frame on the default framebuffer, when it was not drawn there.
    void BlitToScreen();
    // RGBA8 rows from the top of the last frame.
    std::vector<std::uint8_t> ReadFrame(int& width, int& height) const;
    int lastDrawCalls() const { return drawCalls_; }
    // Off draws every surface in its texture and colour alone (no lamps, no
    // fog): the benchmark's measure of what the lighting costs.
    void SetLighting(bool on) { lighting_ = on; }

private:
    struct GpuMesh {
        std::weak_ptr<const Mesh> mesh;
        unsigned vertices = 0, indices = 0;
        int indexCount = 0;
        unsigned indexType = 0;
    };
    struct Target {
        unsigned framebuffer = 0, colour = 0, depth = 0;
        int width = 0, height = 0;
    };

    GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    // The mesh's own copy of what only the GPU held, for the next window.
    void GiveBack(const Mesh& mesh, const GpuMesh& g);
    // Into the shared mesh vertex array, which must be bound.
    void BindMesh(const GpuMesh& g);
    void DropExpiredMeshes();
    void Prepare(RenderTexture& target);
    void MakeTarget(Target& t, int width, int height, bool withDepth);
    void FreeTarget(Target& t);
    // Makes `t` at the drawable's size, or frees it when not wanted.
    void KeepScreenTarget(Target& t, bool wanted);
    // `scale`: the screen cameras draw into the scene buffer at the render scale.
    void DrawCamera(RenderSystem& system, Camera& camera, float scale = 1);
    // Both into `framebuffer`: the window's own (0) or the finished frame's buffer.
    void DrawQuads(unsigned framebuffer);
    void PostProcess(RenderSystem& system, unsigned framebuffer);
    // Sizes the scene buffer for the display's render scale.
    void FitSceneTarget();
    // The finished frame through the brightness curve into `framebuffer`.
    void Grade(float gamma, unsigned framebuffer);
    const Target& shown() const { return graded_shown_ ? graded_ : final_; }

    struct DrawLists;

    static inline GlRenderer* active_ = nullptr;
    std::unique_ptr<GlProgram> lit_, post_, quad_, gamma_;
    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
    unsigned instanceBuffer_ = 0;
    unsigned quadVao_ = 0, quadBuffer_ = 0, screenVao_ = 0, meshVao_ = 0, white_ = 0;
    Target scene_, final_, graded_;
    bool keepsFrame_ = true;
    bool graded_shown_ = false;
    int width_ = 0, height_ = 0;
    int drawCalls_ = 0;
    bool lighting_ = true;
    int framesSinceSweep_ = 0;
    std::vector<float> instanceData_;
    std::unique_ptr<DrawLists> lists_;
    std::unique_ptr<BatchPacer> pacer_;
    std::vector<float> quadData_;
    std::vector<std::uint16_t> shortIndices_;
};

}  // namespace platform
