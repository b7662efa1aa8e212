#include "platform/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string_view>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/input/internal/SdlGamepads.h"
#include "platform/input/internal/SdlKeys.h"
#include "platform/render/Display.h"
#include "platform/render/Application.h"
#include "platform/render/Cursor.h"
#include "platform/render/internal/GlContext.h"
#include "platform/render/internal/GlRenderer.h"
#include "platform/render/internal/GyroSensor.h"
#include "platform/render/internal/PngWriter.h"
#include "platform/render/internal/TextInput.h"

namespace platform {

namespace {
Window* openWindow = nullptr;
// Mouse movement in axis units per pixel, so a sensitivity of a few degrees per unit feels right.
constexpr float kMouseAxisPerPixel = 0.1f;
bool windowOpen = false;
// A browser paces the page's frames by its display. There a swap interval of 0 would turn the page's frame loop
// into a timer that draws frames the display never shows, each run before the last one was shown, and a wait for
// a frame cap would freeze the page: every frame is drawn for the display, whatever the settings ask.
#if defined(__EMSCRIPTEN__)
constexpr bool kDisplayPaces = true;
#else
constexpr bool kDisplayPaces = false;
#endif
}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GyroSensor> gyro;
};

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
    // Only a run that asked for a window to see can be told to go without one.
    const std::string hint = options.visible ? "; run with --headless" : "";
    if (windowOpen) {
        error = "a window is already open";
        return nullptr;
    }
    // Touches are handled as fingers; SDL's emulation would turn one tap into a touch and a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The first window picks the video driver for the run.
    if (!options.visible && !SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")" + hint;
        return nullptr;
    }
    // Without gamepad support the game still runs on keyboard, mouse and touch.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Info(std::string("no gamepad support: ") + SDL_GetError());
    // With no display SDL falls back to a driver that shows nothing; a player would stare at no window.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (options.visible && driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) {
        error = "no display to open a window on; run with --headless";
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the scene has its own depth buffer

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<Window> w(new Window());
    w->native_ = std::make_unique<Native>();
    w->native_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->native_->window) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")" + hint;
        return nullptr;
    }
    w->native_->context = SDL_GL_CreateContext(w->native_->window);
    if (!w->native_->context) {
        error = std::string("no OpenGL ES 3.0 (") + SDL_GetError() + ")" + hint;
        SDL_DestroyWindow(w->native_->window);
        w->native_->window = nullptr;
        return nullptr;
    }
    windowOpen = true;
    openWindow = w.get();
    GlContext::SetCurrent(true);
    w->renderer_ = std::make_unique<GlRenderer>(options.keepFrame);
    if (!w->renderer_->ready()) {
        error = "the GL driver refused the renderer's shaders" + hint;
        return nullptr;
    }
    w->touchScheme_ = options.touchScheme;
    w->visible_ = options.visible;
    w->native_->gyro = std::make_unique<GyroSensor>();
    w->fullscreen_ = options.fullscreen;
    w->UpdateDrawableSize();
    w->lastPresent_ = std::chrono::steady_clock::now();
    return w;
}

Window::~Window() {
    if (!native_ || !native_->window) return;
    renderer_.reset();
    GlContext::SetCurrent(false);
    if (relative_) SDL_SetRelativeMouseMode(SDL_FALSE);
    SDL_GL_DeleteContext(native_->context);
    SDL_DestroyWindow(native_->window);
    openWindow = nullptr;
    // The video subsystem stays up for the rest of the run: shutting it down unloads the GL driver, which leaves
    // its own allocations behind, and the next window would pay for loading it again.
    windowOpen = false;
}

void Window::UpdateDrawableSize() {
    SDL_GetWindowSize(native_->window, &windowWidth_, &windowHeight_);
    SDL_GL_GetDrawableSize(native_->window, &drawableWidth_, &drawableHeight_);
    if (drawableWidth_ <= 0 || drawableHeight_ <= 0) {
        drawableWidth_ = windowWidth_;
        drawableHeight_ = windowHeight_;
    }
    Screen::SetSize(drawableWidth_, drawableHeight_);
    renderer_->Resize(drawableWidth_, drawableHeight_);
}

Vector2 Window::ToPixels(int x, int y) const {
    // Window coordinates are points from the top; the game wants drawable pixels from the bottom.
    const float sx = windowWidth_ > 0 ? static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_) : 1;
    const float sy = windowHeight_ > 0 ? static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_) : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(drawableHeight_) - static_cast<float>(y) * sy};
}

void Window::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(native_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
        fullscreen_ = on;
        UpdateDrawableSize();
    } else {
        Log::Warning(std::string("fullscreen switch refused: ") + SDL_GetError());
    }
}

void Window::SetWindowSize(int width, int height) {
    SDL_SetWindowSize(native_->window, width, height);
    UpdateDrawableSize();
}

std::vector<Display::Resolution> Display::Resolutions() {
    std::vector<Resolution> out;
    if (!openWindow) return out;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(openWindow->native_->window));
    for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
        SDL_DisplayMode mode;
        // The offscreen driver reports one mode of no size at all.
        if (SDL_GetDisplayMode(display, i, &mode) != 0 || mode.w <= 0 || mode.h <= 0) continue;
        // SDL lists each size once per refresh rate and pixel format, largest first.
        const Resolution r{mode.w, mode.h};
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    }
    return out;
}

bool Display::HasWindow() { return openWindow != nullptr; }

bool Display::WindowShown() { return openWindow && openWindow->visible_; }

bool Display::Fullscreen() { return openWindow && openWindow->fullscreen(); }

bool Display::SetFullscreen(bool on) {
    if (!openWindow) return false;
    openWindow->SetFullscreen(on);
    return openWindow->fullscreen() == on;
}

bool Display::SetResolution(Resolution size) {
    if (!openWindow || size.width <= 0 || size.height <= 0) return false;
    openWindow->SetWindowSize(size.width, size.height);
    return true;
}

void Window::ApplyCursor() {
    const bool wantRelative = Cursor::lockState == CursorLockMode::Locked;
    if (wantRelative != relative_ && !(wantRelative && relativeRefused_)) {
        if (SDL_SetRelativeMouseMode(wantRelative ? SDL_TRUE : SDL_FALSE) == 0) {
            relative_ = wantRelative;
            dropNextMotion_ = true;
        } else if (wantRelative) {
            // The offscreen driver has no pointer to grab; the game still runs, the cursor just is not held.
            relativeRefused_ = true;
            Log::Info(std::string("cursor lock unavailable here: ") + SDL_GetError());
        }
    }
    if (!wantRelative) relativeRefused_ = false;
    const bool show = Cursor::visible && !relative_;
    if (show != cursorShown_) {
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
        cursorShown_ = show;
    }
}

bool Window::PumpEvents(Input& input) {
    TextInput::Clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateDrawableSize();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) dropNextMotion_ = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    Application::focused = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const bool down = e.type == SDL_KEYDOWN;
                const SDL_Keycode code = e.key.keysym.sym;
                if (down && !e.key.repeat &&
                    (code == SDLK_F11 || (code == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT))))
                    SetFullscreen(!fullscreen_);
                if (e.key.repeat) break;
                // By place, not by the letter printed on it: the walking keys sit where the hand expects
                // them on every layout.
                if (auto key = KeyFromSdlScancode(e.key.keysym.scancode)) input.SetKey(*key, down);
                break;
            }
            case SDL_TEXTINPUT: TextInput::Append(e.text.text); break;
            case SDL_SENSORUPDATE: native_->gyro->OnEvent(e, input); break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_CONTROLLERAXISMOTION: SdlGamepads::HandleEvent(e, input); break;
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                const Vector2 p = ToPixels(e.motion.x, e.motion.y);
                input.SetMousePosition(p);
                // The first motion after grabbing the pointer or regaining focus carries the whole jump.
                if (dropNextMotion_) {
                    dropNextMotion_ = false;
                    break;
                }
                input.AddMouseDelta({static_cast<float>(e.motion.xrel) * kMouseAxisPerPixel,
                                     -static_cast<float>(e.motion.yrel) * kMouseAxisPerPixel});
                if (touchScheme_ && (e.motion.state & SDL_BUTTON_LMASK)) input.TouchMove(0, p);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                const int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                                   : e.button.button == SDL_BUTTON_RIGHT ? 1
                                   : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                          : -1;
                if (button < 0) break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                const Vector2 p = ToPixels(e.button.x, e.button.y);
                input.SetMousePosition(p);
                input.SetMouseButton(button, down);
                if (touchScheme_ && button == 0) down ? input.TouchDown(0, p) : input.TouchUp(0, p);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Finger coordinates are fractions of the window from its top-left corner.
                const Vector2 p{e.tfinger.x * static_cast<float>(drawableWidth_),
                                (1 - e.tfinger.y) * static_cast<float>(drawableHeight_)};
                const int id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
                if (e.type == SDL_FINGERDOWN) input.TouchDown(id, p);
                else if (e.type == SDL_FINGERMOTION) input.TouchMove(id, p);
                else input.TouchUp(id, p);
                break;
            }
            default: break;
        }
    }
    ApplyCursor();
    return !closed_;
}

void Window::Present() {
    renderer_->BlitToScreen();
    const int interval = kDisplayPaces || (Application::vSyncCount > 0 && !Application::unpaced) ? 1 : 0;
    if (interval != swapInterval_) {
        SDL_GL_SetSwapInterval(interval);
        swapInterval_ = interval;
    }
    if (interval == 0 && Application::targetFrameRate > 0 && !Application::unpaced) {
        const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(1.0 / Application::targetFrameRate));
        const auto due = lastPresent_ + frame;
        if (due > std::chrono::steady_clock::now()) std::this_thread::sleep_until(due);
    }
    SDL_GL_SwapWindow(native_->window);
    lastPresent_ = std::chrono::steady_clock::now();
}

bool Window::SaveScreenshot(const std::string& pngPath, std::string& error) {
    int width = 0, height = 0;
    const auto pixels = renderer_->ReadFrame(width, height);
    if (!PngWriter::Write(pngPath, width, height, pixels, error)) return false;
    Log::Info("screenshot written to " + pngPath);
    return true;
}

}  // namespace platform
