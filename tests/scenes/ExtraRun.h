#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "items/IInteractable.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/InputScript.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "scenes/Scenes.h"

namespace extra_scenario {

inline constexpr float kFps = 30;
inline constexpr float kDt = 1 / kFps;

// The real extra area, headless, from its first frame, driven by an input
// script from tests/scenes/scenarios. Remembers when the main menu was asked for.
class ExtraRun {
public:
    platform::Engine engine;
    std::optional<double> menuLoadedAt;

    explicit ExtraRun(std::uint32_t seed) : engine(Config(seed)) {
        scenes::RegisterAll(engine.scenes());
        platform::SceneManager::sceneLoaded().Subscribe(this, [this](int index) {
            if (index == 0 && !menuLoadedAt) menuLoadedAt = engine.time().gameTime();
        });
        engine.LoadSceneNow(2);
    }
    ~ExtraRun() { platform::SceneManager::sceneLoaded().Unsubscribe(this); }
    ExtraRun(const ExtraRun&) = delete;
    ExtraRun& operator=(const ExtraRun&) = delete;

    platform::GameObject* Find(const std::string& name) {
        for (platform::GameObject* o : engine.scene().AllObjects())
            if (o->name() == name && !o->destroyed()) return o;
        return nullptr;
    }

    // Uses an object as the interaction ray does: only when it answers that it can be used.
    bool Use(const std::string& name) {
        platform::GameObject* o = Find(name);
        if (!o) return false;
        items::IInteractable* target = nullptr;
        for (const auto& component : o->components())
            if (auto* i = dynamic_cast<items::IInteractable*>(component.get())) target = i;
        if (!target || !target->CanInteract()) return false;
        target->OnInteract();
        return true;
    }

    // Plays scenarios/`file` from the scene's start for `seconds`; `watch(t)`
    // runs after every frame and ends the run by returning false.
    template <class F>
    ::testing::AssertionResult Play(const std::string& file, float seconds, F&& watch) {
        std::string error;
        std::optional<platform::InputScript> script =
            platform::InputScript::Load(std::string(CRONEHOUSE_SCENARIOS) + "/" + file, error);
        if (!script) return ::testing::AssertionFailure() << error;
        for (int i = 0; i < static_cast<int>(seconds * kFps); ++i) {
            engine.RunFrame(kDt, [&](platform::Input&) { script->Apply(engine.time().gameTime(), engine); });
            if (!watch(engine.time().gameTime())) break;
        }
        return ::testing::AssertionSuccess();
    }

private:
    static platform::Engine::Config Config(std::uint32_t seed) {
        platform::Engine::Config c;
        c.seed = seed;
        c.keepLogLines = true;
        return c;
    }
};

}  // namespace extra_scenario
