/*
 * Parses a complete text as a float or double, through from_chars natively and through strtod or
 * strtof in the browser build.
 */
#include "platform/core/ParseReal.h"

#include <charconv>
#include <cstdlib>
#include <string>

namespace platform {

namespace {

#if defined(__EMSCRIPTEN__)
// The browser build's libc++ has no floating-point from_chars; its strtod never follows a locale.
template <class T>
bool Read(std::string_view text, T& out, T (*parse)(const char*, char**)) {
    // The strto functions would accept these forms, so they are turned away first.
    if (text.empty() || text.front() == '+' || text.find_first_of("xX \t\n") != text.npos) return false;
    // A string_view need not end in a null character, which the parser relies on.
    const std::string copy(text);
    char* end = nullptr;
    out = parse(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
}
#else
template <class T>
bool Read(std::string_view text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also succeeds on a mere prefix, so "1.5m" is refused by the pointer check.
    return ec == std::errc() && ptr == text.data() + text.size();
}
#endif

}  // namespace

#if defined(__EMSCRIPTEN__)
bool ParseReal(std::string_view text, double& out) { return Read<double>(text, out, std::strtod); }
bool ParseReal(std::string_view text, float& out) { return Read<float>(text, out, std::strtof); }
#else
bool ParseReal(std::string_view text, double& out) { return Read(text, out); }
bool ParseReal(std::string_view text, float& out) { return Read(text, out); }
#endif

}  // namespace platform
