/*
 * Drives a run: the constructor makes the engine current and sets up log, settings and an empty
 * scene, and each frame then steps the scene and the systems in a fixed order. A scene change
 * asked for during a frame waits until the frame's steps and destruction are done. Teardown
 * unloads the scene before the systems are destroyed.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <string>

#include "platform/core/Scene.h"
#include "platform/core/internal/MallocPolicy.h"

namespace platform {

namespace {
Engine* g_current = nullptr;
// A slow frame may run several fixed steps, but not without bound.
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr double kFixedStep = 0.02;
}  // namespace

Engine::Engine(Config config) : config_(std::move(config)), random_(config_.seed) {
    ReturnLargeBlocksWhenFreed();
    previous_ = g_current;
    g_current = this;
    log_.SetClock([this] { return time_.gameTime(); });
    log_.SetKeepLines(config_.keepLogLines);
    // The log comes first so that a warning about the settings file lands in it.
    if (!config_.logPath.empty()) logFileOpen_ = log_.OpenFile(config_.logPath);
    settings_.Open(config_.settingsPath);
    // A placeholder, so that scene() has something to return before the first load.
    scene_ = std::make_unique<Scene>(-1, "Empty");
}

Engine::~Engine() {
    // Teardown code may use the static facades, so they must reach this engine until its systems
    // are gone.
    g_current = this;
    EndRun();
    systems_.clear();
    g_current = previous_;
}

void Engine::EndRun() {
    // The destructor calls this again after an explicit EndRun, and then there is nothing left to
    // unload.
    if (!scene_) return;
    scene_->Unload();
    for (auto& s : systems_) s.system->SceneUnloading();
    scene_.reset();
}

Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    int order = system->order();
    // Inserting before the first higher order keeps the list ascending, with equal orders in
    // creation order.
    auto at = std::find_if(systems_.begin(), systems_.end(),
                           [&](const SystemEntry& e) { return e.system->order() > order; });
    systems_.insert(at, SystemEntry{type, std::move(system)});
}

void Engine::LoadSceneNow(int buildIndex) { SwapScene(buildIndex); }

void Engine::SwapScene(int buildIndex) {
    const SceneManager::Builder& builder = scenes_.BuilderOf(buildIndex);
    std::shared_ptr<SceneLoadOperation> op = scenes_.TakePending();
    if (!builder) {
        Log::Error("Unknown scene index: " + std::to_string(buildIndex));
        // Marked done even on failure, so code waiting on the operation does not wait forever; the
        // old scene stays loaded.
        if (op) op->isDone = true;
        return;
    }
    // The old scene is unloaded, then dropped by the systems, and only then freed, so they can let
    // go of its objects while it still exists.
    scene_->Unload();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->SceneUnloading();
    scene_.reset();
    scene_ = std::make_unique<Scene>(buildIndex, scenes_.NameOf(buildIndex));
    {
        // The scope closes before the systems hear SceneLoaded, since they expect the creation
        // steps to be finished.
        Scene::BuildScope scope(*scene_);
        builder(*scene_);
    }
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->SceneLoaded();
    Log::Info("Scene " + std::to_string(buildIndex) + " \"" + scene_->name() + "\" loaded");
    if (op) {
        op->progress = 1;
        op->isDone = true;
    }
    SceneManager::sceneLoaded().Raise(buildIndex);
}

void Engine::RunFrame(float unscaledDt) {
    RunFrame(unscaledDt, [](Input&) {});
}

void Engine::BeginFrame(float unscaledDt) {
    time_.BeginFrame(unscaledDt);
    input_.BeginFrame();
}

void Engine::FinishFrame(float unscaledDt) {
    input_.EndEvents(unscaledDt);
    // Index loops throughout: a step may create a system on first use.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->BeforeUpdate();
    scene_->RunStarts();
    scene_->RunUpdates();
    scene_->RunRoutines();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->AfterUpdate();
    scene_->RunLateUpdates();
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->AfterLateUpdate();

    physicsAccumulator_ += time_.frameDelta();
    int steps = 0;
    // The slack absorbs float frame times: fifty frames of 1/50 s are fifty steps.
    while (physicsAccumulator_ + 1e-6 >= kFixedStep && steps < kMaxFixedStepsPerFrame) {
        physicsAccumulator_ -= kFixedStep;
        ++steps;
        ++fixedSteps_;
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->FixedStep(static_cast<float>(kFixedStep));
    }
    // Time beyond the step limit is dropped, or slow frames would pile up ever more steps. With
    // 0.5 s accumulated, eight steps leave 0.34, which is cut to 0.02.
    if (steps == kMaxFixedStepsPerFrame) physicsAccumulator_ = std::min(physicsAccumulator_, kFixedStep);

    scene_->RunDestruction();
    // Swapping before Render means the new scene is already the one drawn this frame.
    if (scenes_.hasPending()) SwapScene(scenes_.pending());
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i].system->Render();
}

}  // namespace platform
