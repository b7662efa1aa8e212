#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "platform/core/Input.h"

namespace platform {

class GlRenderer;

// The game's SDL2 window with a GLES 3.0 context. One at a time; the renderer draws into it while it is open.
class Window {
public:
    struct Options {
        int width = 1280, height = 720;
        bool fullscreen = false;
        bool visible = true;
        bool touchScheme = false;
        // The finished frame is kept in a buffer of its own, so it can be read back after the window showed it
        // (screenshots, tests). Without, it is drawn straight into the window, a full-screen buffer less, and
        // reads back only until Present.
        bool keepFrame = true;
        std::string title = "Cronehouse";
    };

    // nullptr and a one-line reason in `error` when there is no display or no GL (never crashes).
    // visible=false uses SDL's offscreen driver (EGL, no X server) for screenshots and tests.
    static std::unique_ptr<Window> Open(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Feeds the frame's SDL events into the input (keys, mouse, fingers as touches with ids and pixel positions,
    // mouse presses as touch id 0 when touchScheme,
    // the gyroscope's turn rate); false once the user closed the window.
    bool PumpEvents(Input& input);
    void Present();  // swap; honours the application's frame-rate target and vsync
    // The last rendered frame as a PNG (see keepFrame); false with `error` set when any write failed.
    bool SaveScreenshot(const std::string& pngPath, std::string& error);

    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    bool fullscreen() const { return fullscreen_; }
    void SetFullscreen(bool on);
    void SetWindowSize(int width, int height);
    GlRenderer& renderer() { return *renderer_; }

private:
    friend class Display;
    Window() = default;
    void UpdateDrawableSize();
    void ApplyCursor();
    Vector2 ToPixels(int windowX, int windowY) const;

    // The SDL window and its GL context, known only to Window.cpp.
    struct Native;
    std::unique_ptr<Native> native_;
    std::unique_ptr<GlRenderer> renderer_;
    bool touchScheme_ = false;
    bool visible_ = true;
    bool fullscreen_ = false;
    bool closed_ = false;
    bool relative_ = false;
    bool relativeRefused_ = false;
    bool dropNextMotion_ = true;
    bool cursorShown_ = true;
    int swapInterval_ = -1;
    int windowWidth_ = 0, windowHeight_ = 0;
    int drawableWidth_ = 0, drawableHeight_ = 0;
    std::chrono::steady_clock::time_point lastPresent_;
};

}  // namespace platform
