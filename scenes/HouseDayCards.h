#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/TextureId.h"

namespace platform {
class Font;
}

namespace scenes {

// What a title card's lettering says beyond the day: how many days there are
// (the last is called the last) and the difficulty, when it is not normal.
struct DayCardLettering {
    int days = 5;
    std::string level;
    bool english = false;  // lettered in English rather than Chinese
    bool operator<(const DayCardLettering& o) const {
        if (days != o.days) return days < o.days;
        if (level != o.level) return level < o.level;
        return english < o.english;
    }
};

// The title cards of the five days, painted by code: a black room, a door
// ajar with a stooped figure in its light that comes closer each day, and the
// day's name lettered into the picture itself, so the whole card fades as one.
class HouseDayCards {
public:
    static constexpr int kDays = 5;    // the days of a normal game
    static constexpr int kMostDays = 7;  // the days of the easiest
    using Lettering = DayCardLettering;

    struct Picture {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;  // rows from the top
    };

    // Day 1 to lettering.days. Without a font the card is painted without its lettering.
    static Picture Paint(int day, const platform::Font* font, int width, int height, const Lettering& lettering = {});
    // Registered for drawing once per run, painted with the game's font when drawn (on the background thread in a
    // windowed run); 0 for a day outside 1..lettering.days.
    static platform::TextureId Card(int day, const Lettering& lettering = {});

    static const char* Title(int day, int days = kDays);
    static const char* Subtitle(int day, int days = kDays);
};

}  // namespace scenes
