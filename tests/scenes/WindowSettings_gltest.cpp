// The stored window mode and size reach an offscreen window through the display, as they reach the player's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "menus/GameSettings.h"
#include "menus/ResolutionChoice.h"
#include "menus/SettingsApplier.h"
#include "platform/core/StoredSettings.h"
#include "platform/render/Display.h"
#include "platform/render/Window.h"
#include "platform/ui/Dropdown.h"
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

// Off screen (the usual test run) the window has no display to ask, and the choice shows the size drawn at; on a
// display (the test run's virtual one) it offers each size the display reports, and a choice is stored and taken.
TEST(WindowSettings, TheResolutionChoiceOffersTheSizesTheDisplayReportsAndTheWindowTakesTheOneChosen) {
    test_support::SceneFixture world;
    std::string error;
    auto window = platform::Window::Open({.width = 320, .height = 240, .visible = std::getenv("DISPLAY") != nullptr}, error);
    if (!window) GTEST_SKIP() << "no window here: " << error;
    platform::Dropdown* dropdown = nullptr;
    world.Load([&](platform::Scene& s) {
        s.CreateObject("Applied Settings").AddComponent<menus::SettingsApplier>();
        auto& row = s.CreateObject("Resolution");
        row.SetActive(false);
        dropdown = &row.AddComponent<platform::Dropdown>();
        row.AddComponent<menus::ResolutionChoice>().dropdown = dropdown;
        row.SetActive(true);
    });
    auto frame = [&] { world.engine.RunFrame(1.0f / 60, [&](platform::Input& in) { window->PumpEvents(in); }); };
    frame();
    const std::vector<platform::Display::Resolution> sizes = platform::Display::Resolutions();
    if (sizes.empty()) {
        EXPECT_EQ(dropdown->options, std::vector<std::string>{"320x240"});
        EXPECT_FALSE(dropdown->interactable);
        return;
    }
    // As SDL lists them, with the window's own 320 x 240 among them, chosen.
    std::vector<std::string> reported;
    for (const auto& r : sizes) reported.push_back(std::to_string(r.width) + "x" + std::to_string(r.height));
    ASSERT_FALSE(dropdown->options.empty());
    EXPECT_EQ(dropdown->options[static_cast<std::size_t>(dropdown->value())], "320x240") << "the window's size shows";
    std::vector<std::string> others = dropdown->options;
    if (std::find(reported.begin(), reported.end(), "320x240") == reported.end())
        others.erase(std::find(others.begin(), others.end(), "320x240"));
    EXPECT_EQ(others, reported);
    EXPECT_TRUE(dropdown->interactable);
    ASSERT_NE(reported[0], "320x240");
    dropdown->SetValue(0);
    EXPECT_EQ(StoredSettings::GetString(GameSettings::kResolutionKey), reported[0]);
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(window->drawableWidth(), sizes[0].width);
    EXPECT_EQ(window->drawableHeight(), sizes[0].height);
}
