#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/internal/GlRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Window.h"
#include "support/SceneFixture.h"

// The scene fixture drawing into an offscreen GLES window (SDL's offscreen driver, no X server needed).
struct GlTestScene : test_support::SceneFixture {
    std::unique_ptr<platform::Window> window;
    std::string error;
    bool keepFrame = true;

    bool Open(std::function<void(platform::Scene&)> build, int width = 160, int height = 120) {
        window = platform::Window::Open(
            {.width = width, .height = height, .visible = false, .keepFrame = keepFrame}, error);
        if (!window) return false;
        Load([build](platform::Scene& s) {
            // Plain lighting so colours come out as set: white ambient, no fog.
            platform::RenderSettings::ambientLight = platform::Color::white();
            platform::RenderSettings::fog = false;
            build(s);
        });
        return true;
    }

    void Frame() { engine.RunFrame(1.0f / 60, [this](platform::Input& in) { window->PumpEvents(in); }); }

    struct Pixel {
        int r, g, b;
    };
    // x from the left, y from the bottom, like screen coordinates.
    Pixel At(int x, int y) {
        int w = 0, h = 0;
        const auto px = window->renderer().ReadFrame(w, h);
        const std::size_t i = (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }
    Pixel Centre() { return At(window->drawableWidth() / 2, window->drawableHeight() / 2); }
};

#define OPEN_OR_SKIP(scene, ...)                                              \
    if (!(scene).Open(__VA_ARGS__)) GTEST_SKIP() << "no GL here: " << (scene).error
