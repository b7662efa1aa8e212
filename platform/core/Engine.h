#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Time.h"

namespace platform {

class Scene;

// Everything one run of the game holds: clock, input, log, random numbers,
// stored settings, the scene registry, the loaded scene and the systems.
// One engine is current at a time; the static facades (Time, Input, Log ...)
// reach it.
class Engine {
public:
    struct Config {
        bool headless = true;
        std::uint32_t seed = 0;
        std::string settingsPath;  // empty: keep settings in memory only
        std::string logPath;       // empty: standard error
        bool keepLogLines = false;
        // A headless engine records every sound played for tests to read; a long run with no one to read the
        // record keeps none, or it would grow without end.
        bool keepSoundPlays = true;
    };

    explicit Engine(Config config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    const Config& config() const { return config_; }
    bool headless() const { return config_.headless; }
    // False when the log file could not be opened (the log then goes to standard error).
    bool logFileOpen() const { return logFileOpen_; }
    Time& time() { return time_; }
    Input& input() { return input_; }
    Log& log() { return log_; }
    Random& random() { return random_; }
    SceneManager& scenes() { return scenes_; }
    StoredSettings& settings() { return settings_; }
    Scene& scene() { return *scene_; }

    // The system of type T, created on first use.
    template <class T>
    T& System() {
        for (auto& s : systems_)
            if (s.type == typeid(T)) return static_cast<T&>(*s.system);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        AddSystem(typeid(T), std::move(owned));
        return ref;
    }
    template <class T>
    T* FindSystem() {
        for (auto& s : systems_)
            if (s.type == typeid(T)) return static_cast<T*>(s.system.get());
        return nullptr;
    }

    // Loads a scene at once (outside a frame): the start of a run and tests.
    void LoadSceneNow(int buildIndex);
    // One frame of `unscaledDt` seconds. `feedInput` fills the frame's input
    // after the clock has advanced, so it sees the frame's game time.
    void RunFrame(float unscaledDt);
    template <class F>
    void RunFrame(float unscaledDt, F&& feedInput) {
        BeginFrame(unscaledDt);
        feedInput(input_);
        FinishFrame(unscaledDt);
    }
    // Unloads the scene and lets the systems go, so that the last lines of a
    // run land in its log before the log is closed. Nothing runs after it.
    void EndRun();
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    std::uint64_t fixedStepCount() const { return fixedSteps_; }

private:
    struct SystemEntry {
        std::type_index type;
        std::unique_ptr<EngineSystem> system;
    };
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    void BeginFrame(float unscaledDt);
    void FinishFrame(float unscaledDt);
    void SwapScene(int buildIndex);

    Config config_;
    Time time_;
    Input input_;
    Log log_;
    Random random_;
    SceneManager scenes_;
    StoredSettings settings_;
    std::unique_ptr<Scene> scene_;
    std::vector<SystemEntry> systems_;
    double physicsAccumulator_ = 0;
    std::uint64_t fixedSteps_ = 0;
    bool quit_ = false;
    bool logFileOpen_ = true;
    Engine* previous_ = nullptr;
};

}  // namespace platform
