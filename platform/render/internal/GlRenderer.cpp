/*
 * Draws whole frames with OpenGL ES 3. DrawFrame fills the cameras' render textures, then draws
 * the other cameras into scene_ at the render scale; PostProcess brings that to full size,
 * DrawQuads lays the 2D quads on top and Grade applies a gamma other than 1. DrawCamera culls,
 * sorts and batches renderers through one shared instance buffer. Meshes are uploaded at their
 * first draw, may give up their own arrays then, and get them back in the destructor. The context
 * must be current from construction to destruction, and Resize must come before the first frame.
 */
#include "platform/render/internal/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/internal/BatchPacer.h"
#include "platform/render/internal/Frustum.h"
#include "platform/render/internal/GlmMatrix.h"
#include "platform/render/internal/GlProgram.h"
#include "platform/render/internal/GlShaders.h"
#include "platform/render/Light.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/internal/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/internal/TextureRegistry.h"

namespace platform {

namespace {
// One instance record: 16 floats of model matrix, 9 of normal matrix, 4 of colour, 4 of emission
// and roughness, 4 of texture scale, lights and rim, and 3 of padding, 40 in all. WriteInstance
// and the attribute offsets in DrawCamera depend on this layout and must change with it.
constexpr int kInstanceFloats = 40;
// Point lamps take the bits from 0 up, so shaders::kMaxPointLights must not exceed 8 or a lamp
// would share this bit. The mask travels to the shader as a float, which holds it exactly: lamps 0
// and 2 with the torch give 1 + 4 + 256 = 261.
constexpr int kSpotBit = 1 << 8;
// Two floats of position, two of texture coordinates, four of colour.
constexpr int kQuadVertexFloats = 8;
// A browser's GL cannot read a buffer back, so there the meshes keep their own copy for a window to come.
#if defined(__EMSCRIPTEN__)
constexpr bool kMeshesReadBack = false;
#else
// Where this is true, Upload empties the mesh's arrays and GiveBack must refill them before the
// buffers are deleted.
constexpr bool kMeshesReadBack = true;
#endif

// One instance to draw. The model matrix and colour are stored apart from the renderer because an
// outline hull uses the renderer's mesh with a matrix and colour of its own. The renderer pointer
// is borrowed for the length of one DrawCamera. Texture 0 means the plain white one.
struct DrawItem {
    std::uint64_t mesh;
    TextureId texture;
    const MeshRenderer* renderer;
    glm::mat4 model;
    Color color;
    int lights;  // a bit for each point lamp that reaches it, and kSpotBit for the torch
    float distance;  // from the eye to its box
};

// Clamping the eye into the box gives the box's nearest point. With the eye at x = 5 and a box
// from 0 to 2, that is 2 and the distance 3; an eye inside the box gives 0.
float NearestDistance(const Bounds& box, Vector3 eye) {
    const Vector3 lo = box.min(), hi = box.max();
    const Vector3 nearest{std::clamp(eye.x, lo.x, hi.x), std::clamp(eye.y, lo.y, hi.y), std::clamp(eye.z, lo.z, hi.z)};
    return (nearest - eye).magnitude();
}

// A run of sorted items sharing mesh and texture; nearest is the distance of its first item, which
// the sort has made the smallest.
struct DrawGroup {
    std::size_t first, count;
    float nearest;
};

// Draws of one mesh and texture, nearest first within and among them: the
// rasteriser then rejects most hidden fragments by depth before shading them.
void FrontToBack(std::vector<DrawItem>& items, std::vector<DrawItem>& scratch, std::vector<DrawGroup>& groups) {
    // Grouping comes before distance, so that a group can go out as one instanced call. With A at
    // 2 and 9 and B at 5, the result is A2, A9, B5: A leads by its nearest item, and its far one
    // still precedes B.
    auto byGroupThenDistance = [](const DrawItem& a, const DrawItem& b) {
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.distance < b.distance;
    };
    std::sort(items.begin(), items.end(), byGroupThenDistance);
    groups.clear();
    for (std::size_t i = 0; i < items.size();) {
        std::size_t j = i;
        while (j < items.size() && items[j].mesh == items[i].mesh && items[j].texture == items[i].texture) ++j;
        groups.push_back({i, j - i, items[i].distance});
        i = j;
    }
    // Ties keep the mesh order, as a stable sort would, without the buffer a stable sort takes each frame.
    std::sort(groups.begin(), groups.end(), [](const DrawGroup& a, const DrawGroup& b) {
        return a.nearest != b.nearest ? a.nearest < b.nearest : a.first < b.first;
    });
    // The items are gathered in the new order in scratch and then swapped in, so both vectors keep
    // their capacity for the next frame.
    scratch.clear();
    for (const DrawGroup& g : groups) scratch.insert(scratch.end(), items.begin() + g.first, items.begin() + g.first + g.count);
    items.swap(scratch);
}

// Appends exactly kInstanceFloats values. The colour comes as an argument, not from the material,
// because hulls use the outline's.
void WriteInstance(std::vector<float>& out, const glm::mat4& model, const Material& m, Color color, int lights) {
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling:
    // stretched by 2 along x, a surface needs the x part of its normal halved, not doubled.
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
    const float* mp = glm::value_ptr(model);
    out.insert(out.end(), mp, mp + 16);
    const float* np = glm::value_ptr(normal);
    out.insert(out.end(), np, np + 9);
    out.insert(out.end(), {color.r, color.g, color.b, color.a, m.emission.r, m.emission.g, m.emission.b,
                           std::clamp(m.roughness, 0.0f, 1.0f), m.textureScale.x, m.textureScale.y, static_cast<float>(lights), m.rim,
                           0, 0, 0});
}
}  // namespace

// What a camera's draw gathers, kept from frame to frame: once grown to the house, drawing allocates nothing.
struct GlRenderer::DrawLists {
    // The pointers are good only during the DrawCamera call that gathers them. The next call
    // clears the lists first but keeps their capacity.
    std::vector<const Light*> points;
    std::vector<DrawItem> items, blended, hulls, scratch;
    std::vector<DrawGroup> groups;
    std::vector<MeshRenderer*> outlined;
};

// The programs, the pacer and the buffers below are made at once, so the context must already be
// current. A program that fails to build does not stop construction; ready() reports it and
// DrawFrame then draws nothing.
GlRenderer::GlRenderer(bool keepsFrame)
    : lit_(std::make_unique<GlProgram>("lit", shaders::kLitVertex, shaders::kLitFragment)),
      post_(std::make_unique<GlProgram>("post", shaders::kScreenVertex, shaders::kPostFragment)),
      quad_(std::make_unique<GlProgram>("quad", shaders::kQuadVertex, shaders::kQuadFragment)),
      gamma_(std::make_unique<GlProgram>("gamma", shaders::kScreenVertex, shaders::kGammaFragment)),
      keepsFrame_(keepsFrame),
      lists_(std::make_unique<DrawLists>()),
      pacer_(std::make_unique<BatchPacer>()) {
    glGenBuffers(1, &instanceBuffer_);
    glGenBuffers(1, &quadBuffer_);
    glGenVertexArrays(1, &quadVao_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    // 32 bytes for each vertex: position at byte 0, texture coordinates at 8, colour at 16.
    // DrawQuads writes its floats in this order.
    const GLsizei stride = kQuadVertexFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(2 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    // No attributes are enabled in it: the full-screen passes draw three vertices that read
    // nothing from a buffer.
    glGenVertexArrays(1, &screenVao_);
    // One vertex array for every mesh, its buffers bound at each draw: a driver keeps some kilobytes for each.
    glGenVertexArrays(1, &meshVao_);
    glBindVertexArray(meshVao_);
    // Attributes 0, 1, 2 and 13 advance with each vertex, while 3 to 12 have divisor 1 and advance
    // with each instance. Only these switches are set here; BindMesh and DrawCamera point the
    // attributes at their buffers.
    for (GLuint a : {0u, 1u, 2u, 13u}) glEnableVertexAttribArray(a);
    for (GLuint a = 3; a <= 12; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);

    // Sampled as the painted surfaces are, mipmapped and linear: a software rasteriser compiles a shader for each
    // kind of texture it samples, and plain surfaces then share the painted ones'.
    std::uint8_t white[2 * 2 * 4];
    std::fill(std::begin(white), std::end(white), 255);
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // The minifying filter chosen next needs the full chain of mip levels; without it the texture
    // would be incomplete and sample as black.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    active_ = this;
}

GlRenderer::~GlRenderer() {
    // A newer renderer may have taken this place since, and then its entry must stay.
    if (active_ == this) active_ = nullptr;
    // The element buffer binding belongs to the bound vertex array, so unbinding first keeps
    // GiveBack's binds out of one.
    glBindVertexArray(0);
    for (auto& [serial, m] : meshes_) {
        // Reading back must come before the deletes, as the GPU buffers may hold the only copy. A
        // mesh that nobody owns any more fails to lock and needs nothing back.
        if (auto mesh = m.mesh.lock()) GiveBack(*mesh, m);
        glDeleteBuffers(1, &m.vertices);
        glDeleteBuffers(1, &m.indices);
    }
    FreeTarget(scene_);
    FreeTarget(final_);
    FreeTarget(graded_);
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteBuffers(1, &quadBuffer_);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteVertexArrays(1, &screenVao_);
    glDeleteVertexArrays(1, &meshVao_);
    glDeleteTextures(1, &white_);
}

bool GlRenderer::ready() const { return lit_->valid() && post_->valid() && quad_->valid() && gamma_->valid(); }

// Sizes below 1, as a minimised window may report, become 1, so targets have storage and the
// divisions by width_ are defined. An unchanged size returns early and keeps the targets.
void GlRenderer::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // Made again at the new size by the next frame that needs them.
    FreeTarget(final_);
    FreeTarget(graded_);
    FitSceneTarget();
}

// Called on each frame as well as on a resize, so a change of the render scale takes effect at the
// next frame. A 1280 x 720 window at scale 0.75 gets a 960 x 540 scene; scales outside 0.5 to 1
// are clamped. A target that already fits is kept.
void GlRenderer::FitSceneTarget() {
    const float scale = std::clamp(Display::renderScale, 0.5f, 1.0f);
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale)));
    if (scene_.framebuffer && scene_.width == w && scene_.height == h) return;
    MakeTarget(scene_, w, h, true);
}

// Replaces whatever the target held. It ends with framebuffer 0 bound, so callers must bind the
// one they mean to draw into afterwards. Linear filtering serves the stretch from scene_ to full
// size, and clamping stops samples near an edge from wrapping to the other side.
void GlRenderer::MakeTarget(Target& t, int width, int height, bool withDepth) {
    FreeTarget(t);
    t.width = width;
    t.height = height;
    glGenTextures(1, &t.colour);
    glBindTexture(GL_TEXTURE_2D, t.colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.colour, 0);
    if (withDepth) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("frame buffer of " + std::to_string(width) + " x " + std::to_string(height) + " is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::FreeTarget(Target& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.colour) glDeleteTextures(1, &t.colour);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    // Zeroing the names makes a second call harmless and marks the target as absent:
    // KeepScreenTarget tests the framebuffer name, and DrawFrame passes it on as 0, the window.
    t = {};
}

// Makes the GL objects of a render texture at its first use and hands their names to it through
// AttachGl; a target that already has a framebuffer is left alone. Like MakeTarget it leaves
// framebuffer 0 bound, so DrawFrame binds the target after this call.
void GlRenderer::Prepare(RenderTexture& target) {
    if (target.framebuffer()) return;
    GLuint colour = 0, depth = 0, fb = 0;
    glGenTextures(1, &colour);
    glBindTexture(GL_TEXTURE_2D, colour);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, target.width(), target.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &fb);
    glBindFramebuffer(GL_FRAMEBUFFER, fb);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour, 0);
    // With 0 bits there is no depth buffer at all; 1 to 16 give a 16-bit one and anything higher a
    // 24-bit one.
    if (target.depthBits() > 0) {
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, target.depthBits() > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              target.width(), target.height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    target.AttachGl(fb, colour, depth);
}

// Returns the GPU copy for the mesh's serial, making it on the first call. The early return
// matters beyond speed, since after the first upload the mesh's own arrays may be empty. New
// buffers are bound on the way, which also changes the element buffer of the bound vertex array,
// so the caller must run BindMesh before drawing.
GlRenderer::GpuMesh* GlRenderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    if (auto it = meshes_.find(mesh->serial()); it != meshes_.end()) return &it->second;
    GpuMesh g;
    // Held weakly, so the cache does not keep a mesh alive; DropExpiredMeshes looks for those that
    // are gone.
    g.mesh = mesh;
    g.indexCount = mesh->indexCount();
    glGenBuffers(1, &g.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(Mesh::Vertex)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glGenBuffers(1, &g.indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
    // Nearly every mesh has few enough corners for indices of half the size.
    if (mesh->vertices().size() <= 65536) {
        // Narrowed through a member vector, whose capacity serves the next mesh. indexType records
        // the width chosen, which both the draw call and GiveBack need to read the buffer
        // correctly.
        shortIndices_.assign(mesh->indices().begin(), mesh->indices().end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices_.size() * sizeof(std::uint16_t)),
                     shortIndices_.data(), GL_STATIC_DRAW);
        g.indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                     mesh->indices().data(), GL_STATIC_DRAW);
        g.indexType = GL_UNSIGNED_INT;
    }
    // The driver keeps its own copy, and hands it back when this renderer goes.
    if (kMeshesReadBack && g.indexCount > 0) {
        // Swapping with an empty vector releases the memory, which clear() would not. From here on
        // the GPU buffer holds the only copy, and the mesh's vertexCount_ and indexCount_ tell
        // GiveBack how much to fetch.
        std::vector<Mesh::Vertex>().swap(mesh->vertices_);
        std::vector<std::uint32_t>().swap(mesh->indices_);
    }
    return &meshes_.emplace(mesh->serial(), g).first->second;
}

// Undoes the emptying done by Upload, so another renderer can upload the mesh again. A mesh that
// still has its vertices, or that had no indices and was therefore not emptied, is left as it is.
void GlRenderer::GiveBack(const Mesh& mesh, const GpuMesh& g) {
    if (!mesh.vertices_.empty() || g.indexCount == 0) return;
#if !defined(__EMSCRIPTEN__)  // there the meshes keep their copy, and the browser's GL has nothing to map with
    mesh.vertices_.resize(static_cast<std::size_t>(mesh.vertexCount_));
    mesh.indices_.resize(static_cast<std::size_t>(mesh.indexCount_));
    const bool shortIndices = g.indexType == GL_UNSIGNED_SHORT;
    // Maps the buffer, lets the caller copy from it and unmaps it. The pointer is valid only
    // inside the copy. A false result from the unmap means the contents were lost while mapped, so
    // it counts as a failure just as a null pointer does.
    auto read = [](GLenum target, unsigned buffer, std::size_t bytes, auto&& copy) {
        glBindBuffer(target, buffer);
        const void* data = glMapBufferRange(target, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
        if (!data) return false;
        copy(data);
        return glUnmapBuffer(target) == GL_TRUE;
    };
    const std::size_t vertexBytes = mesh.vertices_.size() * sizeof(Mesh::Vertex);
    const bool verticesBack = read(GL_ARRAY_BUFFER, g.vertices, vertexBytes, [&](const void* data) {
        std::memcpy(mesh.vertices_.data(), data, vertexBytes);
    });
    const std::size_t indexBytes =
        mesh.indices_.size() * (shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t));
    const bool indicesBack = read(GL_ELEMENT_ARRAY_BUFFER, g.indices, indexBytes, [&](const void* data) {
        if (!shortIndices) {
            std::memcpy(mesh.indices_.data(), data, indexBytes);
            return;
        }
        // Indices stored as 16 bits are widened one by one into the mesh's 32-bit array; a plain
        // memcpy would pack two into each entry.
        const auto* from = static_cast<const std::uint16_t*>(data);
        std::copy(from, from + mesh.indices_.size(), mesh.indices_.begin());
    });
    if (!verticesBack || !indicesBack) Log::Error("mesh \"" + mesh.name() + "\" could not be read back from the GPU");
#endif
}

// Points the per-vertex attributes at this mesh. meshVao_ must be bound, since both the pointers
// and the element buffer are stored in the current vertex array. The array buffer binding is left
// on the mesh, so the instance buffer has to be bound again before its pointers are set.
void GlRenderer::BindMesh(const GpuMesh& g) {
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices);
    const GLsizei stride = sizeof(Mesh::Vertex);
    auto at = [](std::size_t offset) { return reinterpret_cast<void*>(offset); };
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Mesh::Vertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Mesh::Vertex, normal)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(Mesh::Vertex, uv)));
    glVertexAttribPointer(13, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Mesh::Vertex, light)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices);
}

// Frees the buffers of meshes that no longer exist. Nothing is read back, as no one is left to
// receive it. erase returns the next entry, so the loop steps forward itself only when it keeps
// one.
void GlRenderer::DropExpiredMeshes() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.mesh.expired()) {
            glDeleteBuffers(1, &it->second.vertices);
            glDeleteBuffers(1, &it->second.indices);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws one camera into the framebuffer the caller has bound. The scale turns the camera's pixel
// rectangle into that of a smaller scene buffer: at 0.5, a view 640 wide starting at x = 640
// becomes 320 wide at x = 320. Width and height stay at least 1.
void GlRenderer::DrawCamera(RenderSystem& system, Camera& camera, float scale) {
    int x, y, w, h;
    camera.pixelRect(x, y, w, h);
    if (scale != 1) {
        auto scaled = [scale](int v) { return static_cast<int>(std::lround(static_cast<float>(v) * scale)); };
        x = scaled(x), y = scaled(y), w = std::max(1, scaled(w)), h = std::max(1, scaled(h));
    }
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport but obeys the scissor, so this keeps one camera from wiping the
    // view of another.
    glScissor(x, y, w, h);
    // glClear also obeys the depth mask: with writes off, the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    // The screen's cameras draw into the scene buffer in its stored form (see kLitFragment), the others plain.
    const bool stored = !camera.targetTexture;
    if (camera.clearFlags == Camera::ClearFlags::SolidColor) {
        const Color c = camera.backgroundColor;
        auto encode = [&](float v) { return stored ? shaders::StoreLinear(v) : v; };
        glClearColor(encode(c.r), encode(c.g), encode(c.b), 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const glm::mat4 viewProjection = ToGlm(camera.viewProjection());
    const Frustum frustum(viewProjection);
    const Vector3 eye = camera.transform().position();
    // With lighting off, full white ambient and no lamps show surfaces in their own colours.
    Color ambient = lighting_ ? RenderSettings::ambientLight : Color::white();
    std::vector<const Light*>& points = lists_->points;
    points.clear();
    const Light* spot = nullptr;
    float spotDistance = 0;
    for (const Light* l : system.lights()) {
        if (!lighting_) break;
        const Color c = l->color;
        if (l->type == Light::Type::Ambient) {
            ambient = {ambient.r + c.r * l->intensity, ambient.g + c.g * l->intensity, ambient.b + c.b * l->intensity};
        } else if (l->type == Light::Type::Point) {
            points.push_back(l);
        } else {
            // Only one light of this kind is used, the one whose position is closest to the eye.
            const float d = Vector3::Distance(l->transform().position(), eye);
            if (!spot || d < spotDistance) spot = l, spotDistance = d;
        }
    }
    // Only the nearest point lights reach the shader; far ones are mostly hidden by fog anyway.
    std::sort(points.begin(), points.end(), [&](const Light* a, const Light* b) {
        return (a->transform().position() - eye).sqrMagnitude() < (b->transform().position() - eye).sqrMagnitude();
    });
    // The lamps are sorted by now, so cutting the count drops the farthest. A lamp's place in this
    // order is also its bit in the mask and its slot in the uniform arrays.
    const int pointCount = std::min<int>(static_cast<int>(points.size()), shaders::kMaxPointLights);
    float positionRange[4 * shaders::kMaxPointLights] = {};
    float colours[4 * shaders::kMaxPointLights] = {};
    for (int i = 0; i < pointCount; ++i) {
        const Vector3 pos = points[i]->transform().position();
        const Color c = points[i]->color;
        const float k = points[i]->intensity;
        // Four floats for each lamp: position and range, then colour times intensity and shade.
        // The floor of 0.01 keeps the range above zero, and lightsReaching applies the same floor
        // so both agree on the reach.
        std::copy_n(std::data({pos.x, pos.y, pos.z, std::max(points[i]->range, 0.01f)}), 4, positionRange + 4 * i);
        std::copy_n(std::data({c.r * k, c.g * k, c.b * k, std::clamp(points[i]->shade, 0.0f, 1.0f)}), 4, colours + 4 * i);
    }
    // Each object hears only of the lamps whose range reaches its box, so the
    // fragments of most surfaces skip most lamps.
    auto lightsReaching = [&](const Bounds& box) {
        auto reaches = [&](Vector3 at, float range) {
            const Vector3 lo = box.min(), hi = box.max();
            const Vector3 nearest{std::clamp(at.x, lo.x, hi.x), std::clamp(at.y, lo.y, hi.y), std::clamp(at.z, lo.z, hi.z)};
            // Squared lengths avoid a root. A lamp 3 away from the box with range 4 reaches it, as
            // 9 < 16; at exactly its range it does not.
            return (nearest - at).sqrMagnitude() < range * range;
        };
        int mask = 0;
        for (int i = 0; i < pointCount; ++i)
            if (reaches(points[i]->transform().position(), std::max(points[i]->range, 0.01f))) mask |= 1 << i;
        if (spot && reaches(spot->transform().position(), std::max(spot->range, 0.01f))) mask |= kSpotBit;
        return mask;
    };
    std::vector<DrawItem>& items = lists_->items;
    std::vector<DrawItem>& blended = lists_->blended;
    std::vector<DrawItem>& hulls = lists_->hulls;
    items.clear();
    blended.clear();
    hulls.clear();
    for (Renderer* r : system.renderers()) {
        auto* mr = dynamic_cast<MeshRenderer*>(r);
        // Other kinds of renderer, and meshes without indices, are passed over, so later code may
        // use mesh without a check.
        if (!mr || !mr->mesh || mr->mesh->indexCount() == 0) continue;
        // A camera sees a layer only if that bit is set: layer 3 needs the bit of value 8.
        if (!(camera.cullingMask & (1 << r->gameObject().layer()))) continue;
        const Bounds box = r->worldBounds();
        if (!frustum.Intersects(box)) continue;
        // Baked geometry carries the lamps in its vertices; only the player's own light is drawn live on it.
        const int lights = mr->mesh->baked() ? lightsReaching(box) & kSpotBit : lightsReaching(box);
        // See-through surfaces (soft shadows, dust) are laid over the finished opaque picture.
        (mr->material.color.a < 0.999f ? blended : items)
            .push_back({mr->mesh->serial(), mr->material.texture, mr, ToGlm(mr->localToWorld()), mr->material.color,
                        lights, NearestDistance(box, eye)});
    }
    for (Outline* o : system.outlines()) {
        if (!o->isActiveAndEnabled()) continue;
        o->gameObject().GetComponentsInChildren(lists_->outlined);
        for (MeshRenderer* mr : lists_->outlined) {
            if (!mr->isActiveAndEnabled() || !mr->mesh || mr->mesh->indexCount() == 0) continue;
            if (!(camera.cullingMask & (1 << mr->gameObject().layer()))) continue;
            if (!frustum.Intersects(mr->worldBounds())) continue;
            // Grow the mesh about its own centre so the back faces peek out by the width on every side.
            const Bounds b = mr->mesh->bounds();
            const Vector3 c = b.center, size = b.size();
            const glm::mat4 world = ToGlm(mr->localToWorld());
            // The lengths of the matrix's first three columns are the scales along the mesh's
            // axes, with any rotation taken out. They turn the outline width, given in world
            // units, into a factor for each axis.
            const glm::vec3 lossy = glm::vec3(glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                                              glm::length(glm::vec3(world[2])));
            auto grow = [&](float extent, float scale) {
                // A side 2 long with width 0.05 grows by 1 + 0.1 / 2 = 1.05 to 2.1, which is 0.05
                // more at each end. A side with almost no extent, as on a flat mesh, keeps factor
                // 1 to avoid dividing by zero.
                return extent * scale > 1e-4f ? 1 + 2 * o->width / (extent * scale) : 1.0f;
            };
            const glm::mat4 model = world * glm::translate(glm::mat4(1), {c.x, c.y, c.z}) *
                                    glm::scale(glm::mat4(1), {grow(size.x, lossy.x), grow(size.y, lossy.y),
                                                              grow(size.z, lossy.z)}) *
                                    glm::translate(glm::mat4(1), {-c.x, -c.y, -c.z});
            // Hulls are drawn in one flat colour, so texture, lamps and distance stay 0.
            hulls.push_back({mr->mesh->serial(), 0, mr, model, o->color, 0, 0});
        }
    }
    auto byGroup = [](const DrawItem& a, const DrawItem& b) {
        return a.mesh != b.mesh ? a.mesh < b.mesh : a.texture < b.texture;
    };
    FrontToBack(items, lists_->scratch, lists_->groups);
    // The hulls are opaque and only need equal meshes side by side for instancing.
    std::sort(hulls.begin(), hulls.end(), byGroup);
    // Blending depends on order, so see-through items go strictly from far to near. Only
    // neighbours that happen to share mesh and texture are then drawn together.
    std::sort(blended.begin(), blended.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    instanceData_.clear();
    // All three lists go into one buffer in a single upload. Their order here must match the order
    // of the drawGroups calls below, which find their records by counting on from the previous
    // list.
    for (const auto* list : {&items, &blended, &hulls})
        for (const DrawItem& d : *list) WriteInstance(instanceData_, d.model, d.renderer->material, d.color, d.lights);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), instanceData_.data(),
                 GL_STREAM_DRAW);

    const GlProgram& p = *lit_;
    glUseProgram(p.id());
    glUniformMatrix4fv(p.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3f(p.Uniform("uEye"), eye.x, eye.y, eye.z);
    glUniform1i(p.Uniform("uTexture"), 0);
    glUniform1i(p.Uniform("uStore"), stored ? 1 : 0);
    // Switching lighting off also turns off the light baked into the vertices.
    glUniform1f(p.Uniform("uUseBaked"), lighting_ ? 1.0f : 0.0f);

    glUniform3f(p.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
    glUniform1i(p.Uniform("uPointCount"), pointCount);
    glUniform4fv(p.Uniform("uPointPositionRange"), shaders::kMaxPointLights, positionRange);
    glUniform4fv(p.Uniform("uPointColor"), shaders::kMaxPointLights, colours);
    if (spot) {
        const Vector3 pos = spot->transform().position(), dir = spot->transform().forward();
        // spotAngle is the full cone, so the limit is the cosine of half of it: 60 degrees give
        // cos 30, about 0.87. The clamp keeps the half angle below 90 degrees and the cosine above
        // zero.
        const float cosHalf = std::cos(glm::radians(std::clamp(spot->spotAngle, 1.0f, 179.0f) * 0.5f));
        glUniform4f(p.Uniform("uSpotPositionRange"), pos.x, pos.y, pos.z, std::max(spot->range, 0.01f));
        glUniform4f(p.Uniform("uSpotDirectionCos"), dir.x, dir.y, dir.z, cosHalf);
        glUniform3f(p.Uniform("uSpotColor"), spot->color.r * spot->intensity, spot->color.g * spot->intensity,
                    spot->color.b * spot->intensity);
    } else {
        // Uniforms keep their values between draws, so the torch of an earlier camera has to be
        // overwritten when this one has none.
        glUniform4f(p.Uniform("uSpotPositionRange"), 0, 0, 0, 0);
    }
    const Color fog = RenderSettings::fogColor;
    glUniform3f(p.Uniform("uFogColor"), fog.r, fog.g, fog.b);
    if (RenderSettings::fog && lighting_)
        glUniform2f(p.Uniform("uFogRange"), RenderSettings::fogStartDistance, RenderSettings::fogEndDistance);
    else
        glUniform2f(p.Uniform("uFogRange"), 1, 0);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);

    // Index of the current list's first record in the instance buffer.
    std::size_t base = 0;
    // Remembers what uPointCount holds, starting from the value set above, so the uniform is sent
    // again only when a baked group follows an unbaked one or the reverse.
    int lampsSet = pointCount;
    glBindVertexArray(meshVao_);
    const GpuMesh* bound = nullptr;
    // Draws a list in runs of equal mesh and texture, one instanced call for each run. In flat
    // mode the texture does not split a run, and the front faces are culled, so only the far side
    // of the grown hull shows around the object.
    auto drawGroups = [&](const std::vector<DrawItem>& list, bool flat) {
        glUniform1i(p.Uniform("uFlat"), flat ? 1 : 0);
        glCullFace(flat ? GL_FRONT : GL_BACK);
        for (std::size_t i = 0; i < list.size();) {
            std::size_t j = i;
            while (j < list.size() && list[j].mesh == list[i].mesh && (flat || list[j].texture == list[i].texture)) ++j;
            // Lamps baked into the vertices need no loop over the lamps: a software rasteriser runs every turn
            // of it for every fragment, whatever the lamps that reach.
            const int lamps = list[i].renderer->mesh->baked() ? 0 : pointCount;
            if (lamps != lampsSet) glUniform1i(p.Uniform("uPointCount"), lampsSet = lamps);
            // An upload here replaces the element buffer of meshVao_, but a newly added mesh
            // differs from the bound one, so BindMesh follows.
            GpuMesh* g = Upload(list[i].renderer->mesh);
            if (g != bound) BindMesh(*(bound = g));
            glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
            const GLsizei stride = kInstanceFloats * sizeof(float);
            // ES 3.0 has no base instance for draw calls, so the pointers themselves move to the
            // run's first record. With 10 items in the lists before and i = 3, it starts at record
            // 13, byte 13 * 160 = 2080.
            const std::size_t offset = (base + i) * stride;
            auto at = [&](int floats) { return reinterpret_cast<void*>(offset + floats * sizeof(float)); };
            // A matrix attribute takes one slot for each column: four for the model matrix, then
            // three for the normal matrix, at the offsets WriteInstance fills.
            for (int c = 0; c < 4; ++c) glVertexAttribPointer(3 + c, 4, GL_FLOAT, GL_FALSE, stride, at(4 * c));
            for (int c = 0; c < 3; ++c) glVertexAttribPointer(7 + c, 3, GL_FLOAT, GL_FALSE, stride, at(16 + 3 * c));
            glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, stride, at(25));
            glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, stride, at(29));
            glVertexAttribPointer(12, 4, GL_FLOAT, GL_FALSE, stride, at(33));
            const unsigned texture = list[i].texture ? TextureRegistry::Instance().Bind(list[i].texture) : 0;
            // The white texture stands in both for no texture and for a Bind that returns 0, so
            // the material's colour shows unchanged.
            glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
            glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, g->indexType, nullptr,
                                    static_cast<GLsizei>(j - i));
            ++drawCalls_;
            // Counts triangles over all instances: a 600-triangle mesh drawn 5 times counts 3000,
            // enough for the pacer to close a batch.
            pacer_->Drew(static_cast<long>(g->indexCount / 3) * static_cast<long>(j - i));
            i = j;
        }
        base += list.size();
    };
    drawGroups(items, false);
    if (!blended.empty()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // See-through surfaces are still tested against the opaque depth but do not write their
        // own, so they cannot hide one another or the hulls drawn after them.
        glDepthMask(GL_FALSE);
        drawGroups(blended, false);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // Drawn last, against the depth of the opaque objects, whose nearer fronts cover the middle of
    // the hull and leave its rim.
    drawGroups(hulls, true);
    glCullFace(GL_BACK);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

// Stretches the scene over the full-size output. It must run even with both effects at 0, or
// without a volume, because it is the step that carries the picture out of scene_. Depth test,
// culling and blending are off so the triangle replaces every pixel.
void GlRenderer::PostProcess(RenderSystem& system, unsigned framebuffer) {
    float vignette = 0, chromatic = 0;
    if (const PostProcessVolume* v = system.volume()) {
        if (v->vignette.active) vignette = std::clamp(v->vignette.intensity, 0.0f, 1.0f);
        if (v->chromaticAberration.active) chromatic = std::clamp(v->chromaticAberration.intensity, 0.0f, 1.0f);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(post_->id());
    glUniform1i(post_->Uniform("uScene"), 0);
    glUniform1f(post_->Uniform("uVignette"), vignette);
    glUniform1f(post_->Uniform("uChromatic"), chromatic);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene_.colour);
    glBindVertexArray(screenVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls_;
}

// Draws the frame's 2D quads over the picture, in pixels of the full-size output. They come after
// PostProcess, so vignette, colour fringes and the render scale do not touch them, but before
// Grade, so the gamma does.
void GlRenderer::DrawQuads(unsigned framebuffer) {
    const auto& quads = Draw2D::frameQuads();
    if (quads.empty()) return;
    quadData_.clear();
    quadData_.reserve(quads.size() * 6 * kQuadVertexFloats);
    for (const auto& q : quads) {
        const Color c = q.color;
        auto vertex = [&](float x, float y, float u, float v) {
            quadData_.insert(quadData_.end(), {x, y, u, v, c.r, c.g, c.b, c.a});
        };
        // Two triangles share the diagonal from min to max, making six vertices for each quad.
        // Quad i therefore starts at vertex 6 * i, which the draw loop relies on.
        vertex(q.min.x, q.min.y, q.uvMin.x, q.uvMin.y);
        vertex(q.max.x, q.min.y, q.uvMax.x, q.uvMin.y);
        vertex(q.max.x, q.max.y, q.uvMax.x, q.uvMax.y);
        vertex(q.min.x, q.min.y, q.uvMin.x, q.uvMin.y);
        vertex(q.max.x, q.max.y, q.uvMax.x, q.uvMax.y);
        vertex(q.min.x, q.max.y, q.uvMin.x, q.uvMax.y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that drawing over an opaque picture keeps it opaque: a
    // half-transparent quad on alpha 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would
    // give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(quad_->id());
    glUniform2f(quad_->Uniform("uScreen"), static_cast<float>(width_), static_cast<float>(height_));
    glUniform1i(quad_->Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadData_.size() * sizeof(float)), quadData_.data(),
                 GL_STREAM_DRAW);
    // Consecutive quads with the same texture go out in one call; submission order is kept.
    for (std::size_t i = 0; i < quads.size();) {
        std::size_t j = i;
        while (j < quads.size() && quads[j].texture == quads[i].texture) ++j;
        const unsigned texture = quads[i].texture ? TextureRegistry::Instance().Bind(quads[i].texture) : 0;
        glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(i * 6), static_cast<GLsizei>((j - i) * 6));
        ++drawCalls_;
        i = j;
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// The order of the steps matters. Render textures are drawn first, so their pictures are done
// before the screen's cameras and quads, and each later pass reads what the one before it wrote.
// Returns early, with no draw calls counted, when a program failed to build or Resize has not run
// yet.
void GlRenderer::DrawFrame(RenderSystem& system) {
    drawCalls_ = 0;
    if (!ready() || width_ == 0) return;
    // The search for dead meshes runs once in 120 frames, so their buffers can outlive them by
    // that long.
    if (++framesSinceSweep_ >= 120) {
        framesSinceSweep_ = 0;
        DropExpiredMeshes();
    }
    const auto& cameras = system.cameras();
    for (Camera* c : cameras) {
        if (!c->targetTexture) continue;
        Prepare(*c->targetTexture);
        glBindFramebuffer(GL_FRAMEBUFFER, c->targetTexture->framebuffer());
        DrawCamera(system, *c);
    }
    // May remake scene_ and leave framebuffer 0 bound, so it has to come before the bind.
    FitSceneTarget();
    glBindFramebuffer(GL_FRAMEBUFFER, scene_.framebuffer);
    glViewport(0, 0, scene_.width, scene_.height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    // Clears the whole buffer, as the cameras clear only their own rectangles and may leave parts
    // uncovered.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Taken from the rounded target size, not from Display::renderScale, so the cameras'
    // rectangles fit the buffer that was really made.
    const float scale = static_cast<float>(scene_.width) / static_cast<float>(width_);
    for (Camera* c : cameras)
        if (!c->targetTexture) DrawCamera(system, *c, scale);
    // The brightness curve reads the finished frame back, so then that needs a buffer of its own too.
    const float gamma = std::clamp(Display::gamma, 0.1f, 10.0f);
    const bool graded = gamma != 1;
    // Three paths follow from these flags. With no kept frame and gamma 1, the passes draw
    // straight to the window; with another gamma, they go to final_ and Grade writes to the
    // window; with a kept frame too, Grade writes to graded_ instead.
    graded_shown_ = graded && keepsFrame_;
    KeepScreenTarget(final_, keepsFrame_ || graded);
    KeepScreenTarget(graded_, graded_shown_);
    // A target not kept has no framebuffer: 0 is the window's own.
    PostProcess(system, final_.framebuffer);
    DrawQuads(final_.framebuffer);
    if (graded) Grade(gamma, graded_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Makes the target when it is first wanted and frees it once it is not, so the memory is held only
// while a path needs it. Resize frees these targets too, which is why an existing one has the
// right size.
void GlRenderer::KeepScreenTarget(Target& t, bool wanted) {
    if (!wanted)
        FreeTarget(t);
    else if (!t.framebuffer)
        MakeTarget(t, width_, height_, false);
}

void GlRenderer::Grade(float gamma, unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width_, height_);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(gamma_->id());
    glUniform1i(gamma_->Uniform("uFrame"), 0);
    glUniform1f(gamma_->Uniform("uInverseGamma"), 1 / gamma);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, final_.colour);
    glBindVertexArray(screenVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++drawCalls_;
}

// Copies the kept frame to the window. Without a kept frame the passes have already drawn there,
// and before the first frame there is nothing to copy; both cases return.
void GlRenderer::BlitToScreen() {
    if (!keepsFrame_ || !final_.framebuffer) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown().framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Returns the last frame as RGBA bytes, top row first. If frames are kept but none has been drawn
// since the last resize, the result has the full size and is all zeros.
std::vector<std::uint8_t> GlRenderer::ReadFrame(int& width, int& height) const {
    width = width_;
    height = height_;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * height_ * 4);
    if (keepsFrame_ && !final_.framebuffer) return pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, keepsFrame_ ? shown().framebuffer : 0);
    // Rows are packed without gaps, matching the buffer's size of width * height * 4.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows start at the bottom; images start at the top.
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // Swaps rows from the outside in and stops at the middle: of 5 rows, 0 changes with 4 and 1
    // with 3, and row 2 stays.
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(pixels.begin() + y * row, pixels.begin() + (y + 1) * row,
                         pixels.begin() + (height_ - 1 - y) * row);
    return pixels;
}

}  // namespace platform
