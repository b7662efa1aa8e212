/*
 * Keeps pictures under integer ids and moves each one between CPU memory and GL as needed. Create,
 * CreatePainted and AddExternal only record an entry; the first Bind makes the GL texture, uploads
 * the pixels and frees the CPU copy. After that a plain picture lives on the GPU alone, and Pixels
 * or ForgetGl reads it back, while a painted one is painted again. CPU rows run from the top and
 * GL rows from the bottom, so each transfer turns them over. Only a Painting is guarded by a
 * mutex, as the background thread shares it; the entries themselves have no lock.
 */
#include "platform/render/internal/TextureRegistry.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string>

#include "platform/core/BackgroundThread.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

void TextureRegistry::Painting::PaintAhead() {
    std::lock_guard lock(mutex_);
    // The lock is held while painting, so a Take that arrives meanwhile waits for this picture
    // instead of painting a second one.
    if (!taken_ && !ahead_) ahead_ = paint_();
}

std::vector<std::uint8_t> TextureRegistry::Painting::Take() {
    std::unique_lock lock(mutex_);
    // Nothing was painted ahead, or it has been handed out already: paint on the calling thread.
    // Setting taken_ first makes a background job that is still queued do nothing, and unlocking
    // keeps that job from waiting for this painting to end.
    if (taken_ || !ahead_) {
        taken_ = true;
        lock.unlock();
        return paint_();
    }
    taken_ = true;
    std::vector<std::uint8_t> pixels = std::move(*ahead_);
    // The picture is handed out once and not kept; a later Take paints it anew.
    ahead_.reset();
    return pixels;
}

TextureRegistry& TextureRegistry::Instance() {
    static TextureRegistry registry;
    return registry;
}

namespace {
// Sizes are tested before the byte count is worked out, where a negative one would turn into a
// huge std::size_t.
bool UsableSize(int width, int height) {
    if (width > 0 && height > 0) return true;
    Log::Warning("texture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels refused");
    return false;
}
}  // namespace

TextureId TextureRegistry::Create(int width, int height, const std::uint8_t* rgba, bool mipmapped) {
    if (!UsableSize(width, height)) return 0;
    Entry entry;
    entry.width = width;
    entry.height = height;
    entry.mipmapped = mipmapped;
    const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    // Without source pixels the texture starts as transparent black.
    if (rgba)
        entry.pixels.assign(rgba, rgba + bytes);
    else
        entry.pixels.assign(bytes, 0);
    return Add(std::move(entry));
}

TextureId TextureRegistry::CreatePainted(int width, int height, Paint paint, bool mipmapped) {
    if (!UsableSize(width, height)) return 0;
    Entry entry;
    entry.width = width;
    entry.height = height;
    // Shared with the background job, so the painting outlives the entry if the texture is
    // destroyed before the job runs.
    entry.painting = std::make_shared<Painting>(std::move(paint));
    entry.mipmapped = mipmapped;
    // Headless, nothing is drawn unless a screenshot asks, and then it is painted where it is drawn.
    if (Engine::HasCurrent() && !Engine::Current().headless())
        BackgroundThread::Run([painting = entry.painting] { painting->PaintAhead(); });
    return Add(std::move(entry));
}

TextureId TextureRegistry::AddExternal(int width, int height, unsigned glTexture) {
    Entry entry;
    entry.width = width;
    entry.height = height;
    entry.glTexture = glTexture;
    // The GL texture already holds the picture, so there is no CPU copy to upload.
    entry.dirty = false;
    entry.external = true;
    return Add(std::move(entry));
}

TextureId TextureRegistry::Add(Entry entry) {
    // Ids count up from 1, which leaves 0 to mean no texture, as the refused sizes return.
    const TextureId id = next_++;
    entries_.emplace(id, std::move(entry));
    return id;
}

void TextureRegistry::SetExternal(TextureId id, unsigned glTexture) {
    if (auto* entry = Find(id); entry && entry->external) entry->glTexture = glTexture;
}

void TextureRegistry::Update(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba) {
    Entry* entry = Find(id);
    if (!entry || entry->external || !rgba) return;
    // Clip the patch to the texture instead of writing past the CPU copy.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    // A patch at x = -2 with width 5 covers columns 0 to 2 of the texture; the lambda below then
    // starts each source row 2 pixels in, while still stepping by the full patch width.
    const int x1 = std::min(x + width, entry->width), y1 = std::min(y + height, entry->height);
    if (x0 >= x1 || y0 >= y1) return;
    auto from = [&](int row) { return rgba + (static_cast<std::size_t>(row - y) * width + (x0 - x)) * 4; };
    // The GPU has the only copy, so the patch goes straight there without a read back. Rows are
    // sent one at a time because their order is reversed: row 0 of a texture 256 high is GL row
    // 255.
    if (OnGpuOnly(*entry)) {
        glBindTexture(GL_TEXTURE_2D, entry->glTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        for (int row = y0; row < y1; ++row)
            glTexSubImage2D(GL_TEXTURE_2D, 0, x0, entry->height - 1 - row, x1 - x0, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                            from(row));
        if (entry->mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    // A patched picture is no longer what its painting paints: it is a plain one from now on.
    Pixels(id);
    // Reset only after the call above has fetched the painted pixels; with the painting gone, the
    // patched copy is what gets uploaded and later read back.
    entry->painting.reset();
    for (int row = y0; row < y1; ++row) {
        const std::uint8_t* src = from(row);
        std::uint8_t* dst = entry->pixels.data() + (static_cast<std::size_t>(row) * entry->width + x0) * 4;
        std::copy(src, src + static_cast<std::size_t>(x1 - x0) * 4, dst);
    }
    entry->dirty = true;
}

void TextureRegistry::Destroy(TextureId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    // A texture that was never bound has no GL name, so destroying it makes no GL call and needs
    // no context.
    if (it->second.glTexture && !it->second.external) glDeleteTextures(1, &it->second.glTexture);
    entries_.erase(it);
}

void TextureRegistry::Release(TextureId id) {
    Entry* entry = Find(id);
    // Plain pictures are left alone, since the GPU may hold their only copy.
    if (!entry || !entry->painting || !entry->glTexture) return;
    glDeleteTextures(1, &entry->glTexture);
    entry->glTexture = 0;
    entry->dirty = true;
}

TextureRegistry::Entry* TextureRegistry::Find(TextureId id) {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

const std::vector<std::uint8_t>& TextureRegistry::Pixels(TextureId id) {
    static const std::vector<std::uint8_t> none;
    Entry* entry = Find(id);
    if (!entry) return none;
    // Empty pixels mean that the painted picture was not fetched yet or was dropped after its
    // upload; Take covers both.
    if (entry->painting && entry->pixels.empty()) entry->pixels = entry->painting->Take();
    if (OnGpuOnly(*entry)) ReadBack(*entry);
    return entry->pixels;
}

unsigned TextureRegistry::Bind(TextureId id) {
    Entry* entry = Find(id);
    if (!entry) return 0;
    // Returns before the dirty test, so an external texture is never uploaded to, even after
    // ForgetGl marked it dirty.
    if (entry->external) return entry->glTexture;
    if (!entry->glTexture) {
        glGenTextures(1, &entry->glTexture);
        glBindTexture(GL_TEXTURE_2D, entry->glTexture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, entry->mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        // A new GL texture has no content, so it needs an upload whatever the flag said before.
        entry->dirty = true;
    }
    if (entry->dirty) {
        Pixels(id);
        glBindTexture(GL_TEXTURE_2D, entry->glTexture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The CPU copy starts at the top row, GL textures at the bottom one. It is dropped once uploaded, so it is
        // turned over where it lies instead of in a copy.
        TurnOver(*entry);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, entry->width, entry->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     entry->pixels.data());
        if (entry->mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        entry->dirty = false;
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity. The empty vector is also what OnGpuOnly looks for.
        std::vector<std::uint8_t>().swap(entry->pixels);
    }
    return entry->glTexture;
}

bool TextureRegistry::OnGpuOnly(const Entry& entry) {
    return entry.glTexture && !entry.external && !entry.painting && entry.pixels.empty();
}

void TextureRegistry::TurnOver(Entry& entry) {
    const std::size_t row = static_cast<std::size_t>(entry.width) * 4;
    std::uint8_t* pixels = entry.pixels.data();
    // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4, then 1 and 3,
    // while row 2 stays.
    for (int y = 0; y < entry.height / 2; ++y)
        std::swap_ranges(pixels + y * row, pixels + (y + 1) * row, pixels + (entry.height - 1 - y) * row);
}

void TextureRegistry::ReadBack(Entry& entry) {
    entry.pixels.resize(static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4);
    GLint drawn = 0;
    // The bound framebuffer is remembered and bound again below, so a read back in the middle of
    // drawing does not redirect what is drawn next.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawn);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry.glTexture, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, entry.width, entry.height, GL_RGBA, GL_UNSIGNED_BYTE, entry.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawn));
    glDeleteFramebuffers(1, &framebuffer);
    TurnOver(entry);
}

void TextureRegistry::ForgetGl() {
    for (auto& [id, entry] : entries_) {
        // The pictures only the GPU held are read back while the context is still there.
        if (OnGpuOnly(entry)) ReadBack(entry);
        // The names die with the context; clearing them makes the next Bind create and fill a new
        // texture. An external name stays until SetExternal replaces it.
        if (!entry.external) entry.glTexture = 0;
        entry.dirty = true;
    }
}

}  // namespace platform
