// The stored window mode and size reach an offscreen window through the display, as they reach the player's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "menus/GameSettings.h"
#include "menus/SettingsApplier.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Display.h"
#include "platform/render/Window.h"
#include "support/SceneFixture.h"

namespace {

using menus::GameSettings;
using platform::StoredSettings;

struct WindowedWorld : test_support::SceneFixture {
    std::unique_ptr<platform::Window> window;
    std::string error;
    bool Open() {
        window = platform::Window::Open({.width = 320, .height = 240, .visible = false}, error);
        if (!window) return false;
        Load([](platform::Scene& s) { s.CreateObject("Applied Settings").AddComponent<menus::SettingsApplier>(); });
        return true;
    }
    void Frame() {
        engine.RunFrame(1.0f / 60, [this](platform::Input& in) { window->PumpEvents(in); });
    }
    int WarningsAbout(const std::string& key) {
        int n = 0;
        for (const auto& line : engine.log().lines())
            n += line.level == platform::Log::Level::Warning && line.text.find("\"" + key + "\"") != std::string::npos;
        return n;
    }
};

}  // namespace

TEST(WindowSettings, TheStoredSizeAndModeReachTheWindowAndAnUnusableOneKeepsTheDefaultWithOneWarning) {
    WindowedWorld world;
    if (!world.Open()) GTEST_SKIP() << "no window here: " << world.error;
    ASSERT_TRUE(platform::Display::HasWindow());

    // A size from the panel is applied at once.
    StoredSettings::SetString(GameSettings::kResolutionKey, "640x480");
    world.Frame();
    world.Frame();
    EXPECT_EQ(world.window->drawableWidth(), 640);
    EXPECT_EQ(world.window->drawableHeight(), 480);

    // A size no window has, or no size at all, leaves the window as it is with one warning each.
    for (const char* stored : {"12x9", "huge"}) {
        StoredSettings::SetString(GameSettings::kResolutionKey, stored);
        for (int i = 0; i < 3; ++i) world.Frame();
        EXPECT_EQ(world.window->drawableWidth(), 640) << stored;
        EXPECT_EQ(world.window->drawableHeight(), 480) << stored;
    }
    EXPECT_EQ(world.WarningsAbout(GameSettings::kResolutionKey), 2);

    // Full screen and back, as stored; a mode out of range is the default window with one warning.
    const bool switches = platform::Display::SetFullscreen(true);
    platform::Display::SetFullscreen(false);
    struct Case {
        int stored;
        bool fullscreen;
    };
    for (Case c : {Case{1, true}, Case{0, false}, Case{1, true}, Case{7, false}}) {
        StoredSettings::SetInt(GameSettings::kFullscreen.key, c.stored);
        for (int i = 0; i < 3; ++i) world.Frame();
        if (switches) {
            EXPECT_EQ(platform::Display::Fullscreen(), c.fullscreen) << c.stored;
        }
    }
    EXPECT_EQ(world.WarningsAbout(GameSettings::kFullscreen.key), 1);
    EXPECT_FALSE(platform::Display::Fullscreen());
}
