#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/TextureId.h"

namespace platform {
class Font;
}

namespace scenes {

// The title cards of the five days, painted by code: a black room, a door
// ajar with a stooped figure in its light that comes closer each day, and the
// day's name lettered into the picture itself, so the whole card fades as one.
class HouseDayCards {
public:
    static constexpr int kDays = 5;

    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;  // rows from the top
    };

    // Day 1 to kDays. Without a font the card is painted without its lettering.
    static Picture Paint(int day, const platform::Font* font, int width, int height);
    // Painted once per run with the game's font and registered for drawing; 0 for a day outside 1..kDays.
    static platform::TextureId Card(int day);

    static const char* Title(int day);
    static const char* Subtitle(int day);
};

}  // namespace scenes
