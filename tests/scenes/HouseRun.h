#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputScript.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "player/PlayerMovement.h"
#include "scenes/Scenes.h"

namespace house_scenario {

inline constexpr float kFps = 30;
inline constexpr float kDt = 1 / kFps;

// The real house, headless, as the scenario tests play it: loaded with a
// seed, handed to the player once the day's wake-up is over, then driven by
// an input script from tests/scenes/scenarios.
class HouseRun {
public:
    platform::Engine engine;
    platform::GameObject* body = nullptr;
    player::PlayerMovement* movement = nullptr;

    // `settingsPath` names a stored settings file the house reads (the menu's choices); none keeps them in memory.
    explicit HouseRun(std::uint32_t seed, std::string settingsPath = {}) : engine(Config(seed, std::move(settingsPath))) {
        // The scenarios walk to where the first layout lays the keys and tools; a store left at "Random" would
        // draw one (and shift every random number after it).
        if (!platform::StoredSettings::HasKey("SelectedSpawnPreset"))
            platform::StoredSettings::SetString("SelectedSpawnPreset", "Preset1");
        scenes::RegisterAll(engine.scenes());
        engine.LoadSceneNow(1);
        body = engine.scene().FindWithTag("Player");
        movement = body ? body->GetComponent<player::PlayerMovement>() : nullptr;
    }

    bool HasControl() const {
        return body && movement && body->activeInHierarchy() && movement->isActiveAndEnabled();
    }

    // The day's wake-up first takes the player away (within `holdSeconds`),
    // then hands them back (within 30 s). `watch` gets the game time after
    // every frame.
    ::testing::AssertionResult WaitForControl(float holdSeconds = 5,
                                              const std::function<void(double)>& watch = {}) {
        if (!movement) return ::testing::AssertionFailure() << "the house has no player";
        for (int i = 0; i < holdSeconds * kFps && HasControl(); ++i) Frame(watch);
        if (HasControl()) return ::testing::AssertionFailure() << "the day's wake-up never held the player back";
        for (int i = 0; i < 30 * kFps && !HasControl(); ++i) Frame(watch);
        if (!HasControl()) return ::testing::AssertionFailure() << "the wake-up never handed the player back";
        return ::testing::AssertionSuccess();
    }

    // Plays scenarios/`file` from now on for `seconds`. `watch(t)` gets
    // the script's clock after every frame; returning false ends the run.
    template <class F>
    ::testing::AssertionResult Play(const std::string& file, float seconds, F&& watch) {
        std::string error;
        std::optional<platform::InputScript> script =
            platform::InputScript::Load(std::string(CRONEHOUSE_SCENARIOS) + "/" + file, error);
        if (!script) return ::testing::AssertionFailure() << error;
        const double start = engine.time().gameTime();
        for (int i = 0; i < static_cast<int>(seconds * kFps); ++i) {
            engine.RunFrame(kDt, [&](platform::Input&) { script->Apply(engine.time().gameTime() - start, engine); });
            if (!watch(engine.time().gameTime() - start)) break;
        }
        return ::testing::AssertionSuccess();
    }

private:
    static platform::Engine::Config Config(std::uint32_t seed, std::string settingsPath) {
        platform::Engine::Config c;
        c.seed = seed;
        c.settingsPath = std::move(settingsPath);
        c.keepLogLines = true;
        return c;
    }
    void Frame(const std::function<void(double)>& watch) {
        engine.RunFrame(kDt);
        if (watch) watch(engine.time().gameTime());
    }
};

}  // namespace house_scenario
