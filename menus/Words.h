#pragma once

#include <string>

namespace menus {

// One text a player reads, in both of the game's languages.
struct Words {
    std::string chinese;
    std::string english;
};

}  // namespace menus
