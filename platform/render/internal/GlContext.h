#pragma once

#include <vector>

namespace platform {

class RenderTexture;

// Whether a GL context is current, so GPU objects know if their names may be deleted. When the window closes,
// every cached GPU name is forgotten; CPU copies survive and are uploaded again into the next context.
class GlContext {
public:
    static bool current() { return current_; }
    static void SetCurrent(bool current);

    static void Track(RenderTexture& target);
    static void Untrack(RenderTexture& target);

private:
    static inline bool current_ = false;
    static std::vector<RenderTexture*>& targets();
};

}  // namespace platform
