#pragma once

#include <string>
#include <string_view>

namespace menus {

// The English of the Chinese texts the game's behaviours put on screen (hints, prompts, item names, day
// cards, the end screens), which they set from their own fields: each known Chinese phrase in a text is
// replaced by its English, the longest first; what the table does not know stays as it is. A line written in
// both languages ("中文 · English") shows its English half.
class EnglishText {
public:
    static std::string Of(const std::string& text);
    // Whether the text holds a Chinese character or full-width punctuation.
    static bool HasChinese(std::string_view text);
};

}  // namespace menus
