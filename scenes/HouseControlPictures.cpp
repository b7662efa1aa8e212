/*
 * Paints the touch controls' pictures from distance functions, which are negative inside a shape
 * and positive outside, in fractions of the picture's side with v pointing up. Shapes are joined
 * by taking the smallest distance, and Paint turns the result into pixels. PaintFramed does the
 * same for a shrunken figure with the ring added. Each public method keeps its texture id in a
 * local static, so the first call paints and later calls return the same id.
 */
#include "scenes/HouseControlPictures.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/Draw2D.h"

namespace scenes {

namespace {

// Shapes are given as fractions, so a change here alters their sharpness and not their layout.
constexpr int kSize = 64;

// A pale figure on clear ground, anti-aliased by a one-pixel ramp at the edge of the shape's distance field.
platform::TextureId Paint(const std::function<float(float, float)>& distance) {
    std::vector<std::uint8_t> rgba(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Samples at the pixel's centre and turns v over, because rows count from the top: row
            // 0 gives v = 1 - 0.5 / 64, about 0.992.
            const float u = (static_cast<float>(x) + 0.5f) / kSize, v = 1 - (static_cast<float>(y) + 0.5f) / kSize;
            const float d = distance(u, v) * kSize;
            // The distance is in pixels here: 0.25 of a pixel outside the shape gives 0.75, stored
            // as alpha 191.
            const float a = d <= 0 ? 1 : (d < 1 ? 1 - d : 0);
            std::uint8_t* p = &rgba[(y * kSize + x) * 4];
            p[0] = 230;
            p[1] = 225;
            p[2] = 215;
            p[3] = static_cast<std::uint8_t>(a * 255);
        }
    return platform::Draw2D::CreateTexture(kSize, kSize, rgba.data());
}

float Circle(float u, float v, float cx, float cy, float r) { return std::hypot(u - cx, v - cy) - r; }

float Capsule(float u, float v, float ax, float ay, float bx, float by, float r) {
    const float px = u - ax, py = v - ay, dx = bx - ax, dy = by - ay;
    // The nearest point on the segment, as a fraction of its length; the clamp to 0..1 is what
    // rounds the two ends.
    const float t = std::fmax(0.f, std::fmin(1.f, (px * dx + py * dy) / (dx * dx + dy * dy)));
    return std::hypot(px - dx * t, py - dy * t) - r;
}

// The ring every touch control is framed in.
float RingEdge(float u, float v) { return std::fabs(Circle(u, v, 0.5f, 0.5f, 0.44f)) - 0.04f; }

// A figure drawn small inside the ring, so that a button reads as a button like the joystick and the item
// buttons do, and the figure stays clear of the frame.
platform::TextureId PaintFramed(const std::function<float(float, float)>& figure) {
    constexpr float kInside = 0.6f;
    return Paint([&figure](float u, float v) {
        // Dividing by 0.6 shrinks the figure about the centre: u = 0.8 reads the figure at 1.0.
        // Multiplying the result by 0.6 turns it back into picture units, without which the edge
        // ramp would be narrower than a pixel.
        const float d = figure(0.5f + (u - 0.5f) / kInside, 0.5f + (v - 0.5f) / kInside) * kInside;
        return std::fmin(d, RingEdge(u, v));
    });
}

}  // namespace

platform::TextureId HouseControlPictures::Stand() {
    static const platform::TextureId id = PaintFramed([](float u, float v) {
        float d = Circle(u, v, 0.5f, 0.84f, 0.09f);
        d = std::fmin(d, Capsule(u, v, 0.5f, 0.7f, 0.5f, 0.42f, 0.07f));
        d = std::fmin(d, Capsule(u, v, 0.47f, 0.42f, 0.42f, 0.1f, 0.05f));
        d = std::fmin(d, Capsule(u, v, 0.53f, 0.42f, 0.58f, 0.1f, 0.05f));
        d = std::fmin(d, Capsule(u, v, 0.5f, 0.66f, 0.36f, 0.46f, 0.04f));
        return std::fmin(d, Capsule(u, v, 0.5f, 0.66f, 0.64f, 0.46f, 0.04f));
    });
    return id;
}

platform::TextureId HouseControlPictures::Crouch() {
    static const platform::TextureId id = PaintFramed([](float u, float v) {
        // A side view facing right: head, bent trunk, thigh, shin and one arm.
        float d = Circle(u, v, 0.62f, 0.6f, 0.09f);
        d = std::fmin(d, Capsule(u, v, 0.55f, 0.48f, 0.36f, 0.36f, 0.07f));
        d = std::fmin(d, Capsule(u, v, 0.36f, 0.36f, 0.56f, 0.26f, 0.05f));
        d = std::fmin(d, Capsule(u, v, 0.56f, 0.26f, 0.5f, 0.1f, 0.05f));
        return std::fmin(d, Capsule(u, v, 0.52f, 0.45f, 0.66f, 0.3f, 0.04f));
    });
    return id;
}

platform::TextureId HouseControlPictures::Ring() {
    // The band lies 0.40 to 0.48 from the centre, about 25.6 to 30.7 pixels, so it stays inside
    // the 32-pixel half width.
    static const platform::TextureId id = Paint(RingEdge);
    return id;
}

platform::TextureId HouseControlPictures::Knob() {
    static const platform::TextureId id = Paint([](float u, float v) { return Circle(u, v, 0.5f, 0.5f, 0.46f); });
    return id;
}

// The bed: a mattress on two legs over the lower half of the picture.
float Bed(float u, float v) {
    float d = Capsule(u, v, 0.12f, 0.62f, 0.88f, 0.62f, 0.06f);
    d = std::fmin(d, Capsule(u, v, 0.14f, 0.62f, 0.14f, 0.12f, 0.03f));
    return std::fmin(d, Capsule(u, v, 0.86f, 0.62f, 0.86f, 0.12f, 0.03f));
}

platform::TextureId HouseControlPictures::Hide() {
    static const platform::TextureId id = PaintFramed([](float u, float v) {
        float d = Bed(u, v);
        // Head and body fit between the bed's legs and below the mattress, whose underside is at
        // 0.56.
        d = std::fmin(d, Circle(u, v, 0.3f, 0.3f, 0.07f));
        return std::fmin(d, Capsule(u, v, 0.38f, 0.28f, 0.72f, 0.24f, 0.06f));
    });
    return id;
}

platform::TextureId HouseControlPictures::Emerge() {
    static const platform::TextureId id = PaintFramed([](float u, float v) {
        float d = Bed(u, v);
        // The head is clear above the mattress top at 0.68, the trunk crosses it and the legs are
        // still beneath.
        d = std::fmin(d, Circle(u, v, 0.7f, 0.84f, 0.07f));
        d = std::fmin(d, Capsule(u, v, 0.64f, 0.78f, 0.44f, 0.3f, 0.06f));
        return std::fmin(d, Capsule(u, v, 0.44f, 0.3f, 0.24f, 0.26f, 0.05f));
    });
    return id;
}

}  // namespace scenes
