#pragma once

namespace platform {

// Size of the drawable area in pixels; headless runs use 1280 x 720.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

}  // namespace platform
