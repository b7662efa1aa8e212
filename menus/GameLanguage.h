#pragma once

#include <string>

#include "menus/Words.h"

namespace menus {

enum class Language { Chinese = 0, English = 1 };

// The language of everything a player reads, stored under "Language" as "zh" or "en". Until the player
// chooses, the system's preferred languages decide; without either among them it is Chinese. The log keeps
// its own texts whatever is chosen.
class GameLanguage {
public:
    static constexpr const char* kKey = "Language";

    static Language Current();
    // Stores and saves the choice; every text on screen follows in its next frame.
    static void Choose(Language language);
    static const std::string& Pick(const Words& words);
    // The first of the system's preferred languages the game has; Chinese when none is.
    static Language SystemDefault();
};

}  // namespace menus
