#pragma once

#include <vector>

namespace platform {

// How the frame reaches the screen, for the game's picture settings. The last two values act on every
// frame from the next one on, with or without a window; the window calls do nothing headless.
class Display {
public:
    struct Resolution {
        int width = 0, height = 0;
        bool operator==(const Resolution&) const = default;
    };

    // Brightness as a gamma curve over the finished frame, menus included: each channel c becomes
    // c^(1/gamma), so 1 leaves the frame as drawn and more lifts the shadows.
    static inline float gamma = 1;
    // The 3D scene is drawn at this fraction of the window's pixels (0.5 to 1) and scaled up; the 2D
    // widgets stay sharp.
    static inline float renderScale = 1;

    // The window sizes the primary display offers, largest first, each once; empty without a window.
    static std::vector<Resolution> Resolutions();
    static bool HasWindow();
    // A window the player sees (screenshot runs draw into a hidden one).
    static bool WindowShown();
    static bool Fullscreen();
    // False when there is no window or the system refused.
    static bool SetFullscreen(bool on);
    // The windowed size; a fullscreen window keeps it for when it goes back to a window.
    static bool SetResolution(Resolution size);
};

}  // namespace platform
