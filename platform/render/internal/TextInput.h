#pragma once

#include <string>

namespace platform {

// UTF-8 text typed during the frame (the window fills it from the system's text events, the input script may
// too), for text fields; keys alone cannot give composed or non-Latin characters.
class TextInput {
public:
    static const std::string& frameText() { return text_; }
    static void Clear() { text_.clear(); }
    static void Append(const std::string& utf8) { text_ += utf8; }

private:
    static inline std::string text_;
};

}  // namespace platform
