#include "menus/EnglishText.h"
#include "scenes/HouseDayCards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

#include "platform/core/Color.h"
#include "platform/core/Screen.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/Utf8.h"

namespace scenes {

namespace {

constexpr int kSmallest = 180, kLargest = 1920;

// Every day but the last; the last is always "最后一天", "这是最后的机会".
constexpr const char* kTitles[HouseDayCards::kMostDays - 1] = {"第一天", "第二天", "第三天",
                                                               "第四天", "第五天", "第六天"};
constexpr const char* kSubtitles[HouseDayCards::kMostDays - 1] = {"醒来吧……门都锁着", "她还在屋子里", "别出声",
                                                                  "钥匙在某个地方", "天还没亮", "她记得你藏过的地方"};

struct Rgb {
    float r, g, b;
    Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
};

Rgb Mix(Rgb a, Rgb b, float t) { return a * (1 - t) + b * t; }

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Random01(int x, int y, std::uint32_t seed) {
    return static_cast<float>(Hash(x, y, seed) & 0xffffff) / 16777215.0f;
}

float ValueNoise(float x, float y, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = std::lerp(Random01(x0, y0, seed), Random01(x0 + 1, y0, seed), sx);
    const float b = std::lerp(Random01(x0, y0 + 1, seed), Random01(x0 + 1, y0 + 1, seed), sx);
    return std::lerp(a, b, sy);
}

float Stains(float x, float y, std::uint32_t seed) {
    return 0.57f * ValueNoise(x, y, seed) + 0.29f * ValueNoise(x * 2.1f, y * 2.1f, seed + 1) +
           0.14f * ValueNoise(x * 4.3f, y * 4.3f, seed + 2);
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

float Capsule(float px, float py, float ax, float ay, float bx, float by, float r) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - ax - dx * t, py - ay - dy * t) - r;
}

// The stooped woman, in units of her own height, feet at (0, 0), y upwards:
// a bowed back, the head hanging forward, lank hair and one long arm.
float Figure(float x, float y) {
    float d = std::hypot(x - 0.19f, y - 0.73f) - 0.06f;                  // the head, hung forward
    d = std::min(d, Capsule(x, y, 0.04f, 0.5f, 0.11f, 0.74f, 0.07f));      // the bowed back
    d = std::min(d, Capsule(x, y, 0.2f, 0.72f, 0.23f, 0.52f, 0.035f));     // lank hair
    d = std::min(d, Capsule(x, y, 0.035f, 0.47f, 0.03f, 0.2f, 0.085f));    // the skirt
    d = std::min(d, Capsule(x, y, 0.0f, 0.18f, -0.01f, 0.01f, 0.022f));    // legs
    d = std::min(d, Capsule(x, y, 0.07f, 0.18f, 0.08f, 0.01f, 0.022f));
    d = std::min(d, Capsule(x, y, 0.1f, 0.7f, 0.2f, 0.46f, 0.028f));       // one long arm
    d = std::min(d, Capsule(x, y, 0.2f, 0.46f, 0.23f, 0.27f, 0.022f));
    for (int finger = 0; finger < 3; ++finger) {
        const float fx = 0.22f + 0.014f * static_cast<float>(finger);
        d = std::min(d, Capsule(x, y, fx, 0.27f, fx + 0.012f, 0.2f, 0.007f));
    }
    return d;
}

// A line of text as coverage (0..255) on a canvas of the picture's size, centred on `centreX`, baseline at
// `baseline`. Bytes, not floats: a full-HD canvas is a quarter of the size, and the card is painted beside the game.
void Letter(std::vector<std::uint8_t>& coverage, int width, int height, const platform::Font& font, const char* text,
            float size, float centreX, float baseline) {
    const std::vector<char32_t> codePoints = platform::Utf8::Decode(text);
    float lineWidth = 0;
    for (char32_t cp : codePoints) lineWidth += font.Advance(font.GlyphIndex(cp), size);
    if (lineWidth > static_cast<float>(width) * 0.92f) {
        size *= static_cast<float>(width) * 0.92f / lineWidth;
        lineWidth = static_cast<float>(width) * 0.92f;
    }
    float pen = centreX - lineWidth / 2;
    std::vector<unsigned char> glyphPixels;
    for (char32_t cp : codePoints) {
        const int glyph = font.GlyphIndex(cp);
        const platform::Font::Box box = font.GlyphBox(glyph, size);
        if (box.width() > 0 && box.height() > 0) {
            glyphPixels.assign(static_cast<std::size_t>(box.width()) * box.height(), 0);
            font.Rasterise(glyph, size, glyphPixels.data(), box.width(), box.height(), box.width());
            const int left = static_cast<int>(std::lround(pen)) + box.x0;
            const int top = static_cast<int>(std::lround(baseline)) + box.y0;
            for (int gy = 0; gy < box.height(); ++gy)
                for (int gx = 0; gx < box.width(); ++gx) {
                    const int x = left + gx, y = top + gy;
                    if (x < 0 || y < 0 || x >= width || y >= height) continue;
                    std::uint8_t& c = coverage[static_cast<std::size_t>(y) * width + x];
                    c = std::max(c, glyphPixels[static_cast<std::size_t>(gy) * box.width() + gx]);
                }
        }
        pen += font.Advance(glyph, size);
    }
}

// Two passes of a box blur each way: close enough to a soft glow. Coverage stays in bytes and each row and
// column is blurred in place from a float copy of itself, so the glow costs a quarter of the picture.
std::vector<std::uint8_t> Blur(const std::vector<std::uint8_t>& in, int width, int height, int radius) {
    std::vector<std::uint8_t> a = in;
    std::vector<float> line(static_cast<std::size_t>(std::max(width, height)));
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    auto blurLine = [&](int length, auto&& at) {
        for (int k = 0; k < length; ++k) line[k] = at(k);
        for (int k = 0; k < length; ++k) {
            float sum = 0;
            for (int j = -radius; j <= radius; ++j) sum += line[std::clamp(k + j, 0, length - 1)];
            at(k) = static_cast<std::uint8_t>(std::min(255.0f, sum * norm + 0.5f));
        }
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < height; ++y)
            blurLine(width, [&](int x) -> std::uint8_t& { return a[static_cast<std::size_t>(y) * width + x]; });
        for (int x = 0; x < width; ++x)
            blurLine(height, [&](int y) -> std::uint8_t& { return a[static_cast<std::size_t>(y) * width + x]; });
    }
    return a;
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }

// Blood running down from the lowest inked pixel of some columns of the title, stopping short of `stopRow`
// (the words under it), so nothing runs into them. Their length follows the picture's height.
void Drips(std::vector<std::uint8_t>& coverage, int width, int height, std::uint32_t seed, int stopRow) {
    for (int x = 0; x < width; ++x) {
        const int group = x / 3;
        if (Hash(group, 0, seed) % 7 != 0) continue;
        int bottom = -1;
        for (int y = height - 1; y >= 0 && bottom < 0; --y)
            if (coverage[static_cast<std::size_t>(y) * width + x] > 153) bottom = y;
        if (bottom < 0) continue;
        const int length = static_cast<int>((6 + Random01(group, 1, seed) * 38) * static_cast<float>(height) / 432);
        for (int k = 1; k <= length && bottom + k < std::min(height, stopRow); ++k) {
            std::uint8_t& c = coverage[static_cast<std::size_t>(bottom + k) * width + x];
            c = std::max(c, Byte(1.0f - 0.6f * static_cast<float>(k) / static_cast<float>(length)));
        }
    }
}

const platform::Font* GameFont() {
    static const std::shared_ptr<const platform::Font> font = [] {
        for (const std::string& path : platform::Font::DefaultSearchPaths())
            if (auto f = platform::Font::Open(path)) return f;
        return std::shared_ptr<const platform::Font>();
    }();
    return font.get();
}

}  // namespace

const char* HouseDayCards::Title(int day, int days) {
    days = std::clamp(days, 1, kMostDays);
    if (day < 1 || day > days) return "";
    return day == days ? "最后一天" : kTitles[day - 1];
}

const char* HouseDayCards::Subtitle(int day, int days) {
    days = std::clamp(days, 1, kMostDays);
    if (day < 1 || day > days) return "";
    return day == days ? "这是最后的机会" : kSubtitles[day - 1];
}

HouseDayCards::Picture HouseDayCards::Paint(int day, const platform::Font* font, int width, int height,
                                            const Lettering& lettering) {
    const int days = std::clamp(lettering.days, 1, kMostDays);
    Picture picture{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const auto seed = static_cast<std::uint32_t>(day * 97);
    const float progress = days > 1 ? static_cast<float>(std::clamp(day, 1, days) - 1) / (days - 1) : 1.0f;

    std::vector<std::uint8_t> title(picture.rgba.size() / 4, 0), subtitle(title.size(), 0);
    if (font) {
        auto words = [&](const std::string& chinese) {
            return lettering.english ? menus::EnglishText::Of(chinese) : chinese;
        };
        // English runs about twice as wide as the same words in Chinese.
        const float titleSize = lettering.english ? h * 0.16f : h * 0.24f;
        Letter(title, width, height, *font, words(Title(day, days)).c_str(), titleSize, w / 2, h * 0.27f);
        Letter(subtitle, width, height, *font, words(Subtitle(day, days)).c_str(), h * 0.075f, w / 2, h * 0.39f);
        if (!lettering.level.empty())
            Letter(subtitle, width, height, *font, words(lettering.level).c_str(), h * 0.05f, w / 2, h * 0.46f);
        int wordsTop = height;
        for (std::size_t i = 0; i < subtitle.size() && wordsTop == height; ++i)
            if (subtitle[i] / 255.0f > 0.05f) wordsTop = static_cast<int>(i / static_cast<std::size_t>(width));
        Drips(title, width, height, seed, wordsTop - std::max(2, height / 60));
    }
    const std::vector<std::uint8_t> glow = Blur(title, width, height, std::max(2, height / 60));

    // The door stands further open each day, and she stands nearer in it.
    const float doorLeft = 0.44f, doorRight = 0.56f, doorTop = 0.47f, doorBottom = 0.9f;
    const float gapRight = doorLeft + (doorRight - doorLeft) * (0.22f + 0.78f * progress);
    const float figureHeight = (doorBottom - doorTop) * (0.55f + 0.5f * progress);
    const float figureX = doorLeft + (gapRight - doorLeft) * 0.3f;

    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) {
            const std::size_t i = static_cast<std::size_t>(py) * width + px;
            const float u = (static_cast<float>(px) + 0.5f) / w, v = (static_cast<float>(py) + 0.5f) / h;
            const float aspect = w / h;

            // Damp, stained boards.
            const float damp = Stains(u * 9 * aspect, v * 9, seed);
            Rgb c{0.05f, 0.028f, 0.024f};
            c = c * (0.55f + 0.9f * damp);

            // The light through the gap of the door, and its wedge on the floor.
            float light = 0;
            if (u > doorLeft && u < gapRight && v > doorTop && v < doorBottom) light = 1;
            if (v >= doorBottom) {
                const float spread = (v - doorBottom) * 1.6f;
                const float wedgeLeft = doorLeft - spread * 0.4f, wedgeRight = gapRight + spread;
                if (u > wedgeLeft && u < wedgeRight) light = 0.5f * (1 - (v - doorBottom) / (1 - doorBottom));
            }
            const float halo = std::exp(-std::pow((u - (doorLeft + gapRight) / 2) * aspect * 3.2f, 2.0f) -
                                        std::pow((v - 0.68f) * 3.0f, 2.0f));
            const float flicker = 0.85f + 0.15f * ValueNoise(u * 40, v * 3, seed + 5);
            c = c + Rgb{0.62f, 0.45f, 0.26f} * (light * flicker) +
                Rgb{0.16f, 0.05f, 0.03f} * halo;

            // Her silhouette blacks out whatever light is behind her.
            const float fx = (u - figureX) * aspect / figureHeight, fy = (doorBottom - v) / figureHeight;
            const float figure = Figure(fx, fy) * figureHeight * h;
            c = c * SmoothStep(-1.0f, 1.0f, figure);

            // Old film: a few long scratches and grain.
            if (Hash(px / 2, 0, seed + 9) % 211 == 0) c = c + Rgb{0.05f, 0.04f, 0.035f};
            const float grain = (Random01(px, py, seed + 3) - 0.5f) * 0.03f;
            c = c + Rgb{grain, grain, grain};

            const float r = std::hypot((u - 0.5f) * aspect / 1.3f, v - 0.55f);
            c = c * (1 - 0.85f * SmoothStep(0.3f, 0.95f, r));

            // Lettering: a red bloom under worn bone-white title and dull red words below.
            c = c + Rgb{0.55f, 0.03f, 0.02f} * std::min(1.0f, glow[i] / 255.0f * 1.6f);
            const float wear = 0.72f + 0.28f * ValueNoise(u * 120, v * 70, seed + 7);
            c = Mix(c, Rgb{0.86f, 0.8f, 0.7f} * wear, title[i] / 255.0f);
            c = Mix(c, Rgb{0.62f, 0.16f, 0.12f}, subtitle[i] / 255.0f * 0.9f);

            std::uint8_t* p = picture.rgba.data() + i * 4;
            p[0] = Byte(c.r);
            p[1] = Byte(c.g);
            p[2] = Byte(c.b);
            p[3] = 255;
        }
    return picture;
}

platform::TextureId HouseDayCards::Card(int day, const Lettering& lettering) {
    if (day < 1 || day > std::clamp(lettering.days, 1, kMostDays)) return 0;
    // At the screen's own size, so the lettering is as sharp as the rest of the screen; never past full HD, which
    // a card's few seconds do not need.
    const float shrink = std::min(1.0f, static_cast<float>(kLargest) /
                                            static_cast<float>(std::max(platform::Screen::width(), platform::Screen::height())));
    const int width = std::max(kSmallest, static_cast<int>(std::lround(platform::Screen::width() * shrink)));
    const int height = std::max(kSmallest, static_cast<int>(std::lround(platform::Screen::height() * shrink)));
    static std::map<std::tuple<int, Lettering, int, int>, platform::TextureId> ids;
    platform::TextureId& id = ids[{day, lettering, width, height}];
    if (id == 0)
        id = platform::Draw2D::CreatePaintedTexture(
            width, height,
            [day, width, height, lettering] {
                // One font for every card, and cards may be painted on two threads at once.
                static std::mutex fontInUse;
                std::lock_guard lock(fontInUse);
                return Paint(day, GameFont(), width, height, lettering).rgba;
            },
            false);
    return id;
}

}  // namespace scenes
