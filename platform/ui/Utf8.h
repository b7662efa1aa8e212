#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// UTF-8 text as code points. Malformed bytes become U+FFFD each, so broken input still shows (as boxes).
struct Utf8 {
    static std::vector<char32_t> Decode(std::string_view text);
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(const std::vector<char32_t>& codePoints);
};

}  // namespace platform
