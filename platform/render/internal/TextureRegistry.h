#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/TextureId.h"

namespace platform {

// Owns every TextureId: the CPU copy until it is uploaded, and the GL texture once a context exists. Uploads are
// lazy so that textures made before the window opened (or headless) still draw once GL is there.
class TextureRegistry {
public:
    using Paint = std::function<std::vector<std::uint8_t>()>;
    // A picture painted by code: on the background thread as soon as a windowed run makes it, else where it is
    // first needed. The painting stays to paint it again for a new GL context.
    class Painting {
    public:
        explicit Painting(Paint paint) : paint_(std::move(paint)) {}
        // Background thread; nothing if the picture was already taken.
        void PaintAhead();
        // The picture painted ahead (waited for), or painted here.
        std::vector<std::uint8_t> Take();

    private:
        Paint paint_;
        std::mutex mutex_;
        std::optional<std::vector<std::uint8_t>> ahead_;
        bool taken_ = false;
    };

    struct Entry {
        int width = 0, height = 0;
        // Rows from the top, RGBA8; only until it is uploaded, as the GPU then holds the picture. A painted one
        // is painted again when asked for, a plain one read back.
        std::vector<std::uint8_t> pixels;
        unsigned glTexture = 0;
        bool dirty = true;
        bool external = false;  // a render target's colour buffer, owned by the RenderTexture
        bool mipmapped = true;
        std::shared_ptr<Painting> painting;
    };

    static TextureRegistry& Instance();

    TextureId Create(int width, int height, const std::uint8_t* rgba, bool mipmapped);
    // `paint` gives width x height RGBA8 pixels, rows from the top, the same every time.
    TextureId CreatePainted(int width, int height, Paint paint, bool mipmapped);
    TextureId AddExternal(int width, int height, unsigned glTexture);
    void SetExternal(TextureId id, unsigned glTexture);
    void Update(TextureId id, int x, int y, int width, int height, const std::uint8_t* rgba);
    void Destroy(TextureId id);
    // A painted texture's GL copy is deleted; its painting stays for the next Bind.
    void Release(TextureId id);
    Entry* Find(TextureId id);
    // The CPU copy, painted or read back from the GPU first if need be; empty for an unknown id or a render target.
    const std::vector<std::uint8_t>& Pixels(TextureId id);

    // The GL name for drawing, uploading the CPU copy first when it changed. Needs a current context.
    unsigned Bind(TextureId id);
    // The context is going: plain pictures are read back, painted ones are painted again, GL names are stale.
    void ForgetGl();

private:
    TextureId Add(Entry entry);
    static bool OnGpuOnly(const Entry& entry);
    // Top row first to bottom row first, or back.
    static void TurnOver(Entry& entry);
    // Needs a current context.
    static void ReadBack(Entry& entry);

    std::unordered_map<TextureId, Entry> entries_;
    TextureId next_ = 1;
};

}  // namespace platform
