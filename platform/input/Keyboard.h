#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Key.h"

namespace platform {

// What the player's keyboard layout prints on each key. Keys are places (Key::W is the key right of Q on a US
// keyboard); on AZERTY that place reads "Z".
class Keyboard {
public:
    // The name the layout gives the key at this place; our US name when the layout has none.
    static std::string KeyName(Key key);
    // Runs without a window have no layout of their own; this gives them one: the keys whose names differ from
    // the US layout's. It replaces any names given before, for this run.
    static void UseLayoutNames(std::vector<std::pair<Key, std::string>> names);
};

}  // namespace platform
