#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// UTF-8 text as code points. Malformed bytes become U+FFFD each, so broken input still shows (as boxes).
struct Utf8 {
    static std::vector<char32_t> Decode(std::string_view text);
    // The same into `out`, whose storage is kept: text laid out every frame allocates nothing.
    static void Decode(std::string_view text, std::vector<char32_t>& out);
    static void Append(std::string& out, char32_t codePoint);
    static std::string Encode(const std::vector<char32_t>& codePoints);
};

}  // namespace platform
