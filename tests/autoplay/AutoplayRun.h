#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "autoplay/AutoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "scenes/Scenes.h"

namespace autoplay_test {

// A headless run of the game from one scene on, with the settings a menu
// would have left, played by the autoplayer or by the test's own hand.
class AutoplayRun {
public:
    static constexpr float kDt = 1.0f / 30;

    AutoplayRun(const std::string& preset, bool croneOn, int scene, bool always = true, std::uint32_t seed = 1)
        : path_((std::filesystem::temp_directory_path() /
                 ("cronehouse-autoplay-" + preset + "-" + std::to_string(seed) + "-" + std::to_string(getpid()) + ".json"))
                    .string()),
          engine_(Stored(path_, preset, croneOn, seed)),
          player_(always) {
        scenes::RegisterAll(engine_.scenes());
        engine_.LoadSceneNow(scene);
    }
    ~AutoplayRun() { std::filesystem::remove(path_); }

    platform::Engine& engine() { return engine_; }
    bool Logged(std::string_view text) { return engine_.log().Contains(text); }

    // Runs frames until `done` holds or `seconds` of game time pass; `hand`
    // adds a person's input before the autoplayer has its say.
    bool RunUntil(float seconds, const std::function<bool()>& done,
                  const std::function<void(platform::Input&)>& hand = {}) {
        for (int i = 0; i < static_cast<int>(seconds / kDt) && !done(); ++i) {
            engine_.RunFrame(kDt, [&](platform::Input& input) {
                if (hand) hand(input);
                player_.Feed(engine_, input);
            });
        }
        return done();
    }

private:
    static platform::Engine::Config Stored(const std::string& path, const std::string& preset, bool croneOn,
                                           std::uint32_t seed) {
        {
            platform::Engine writer({.headless = true, .settingsPath = path});
            platform::StoredSettings::SetString("SelectedSpawnPreset", preset);
            platform::StoredSettings::SetInt("Crone_Is_Show", croneOn ? 1 : 0);
            platform::StoredSettings::Save();
        }
        return {.headless = true, .seed = seed, .settingsPath = path, .keepLogLines = true};
    }

    std::string path_;
    platform::Engine engine_;
    autoplay::AutoPlayer player_;
};

}  // namespace autoplay_test
