#include "app/GameRunner.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/FrameStats.h"
#include "app/SameFileCheck.h"
#include "app/SoakWatch.h"
#include "app/StopSignals.h"
#include "autoplay/AutoPlayer.h"
#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"
#include "platform/core/InputScript.h"
#include "platform/core/MainLoop.h"
#include "platform/core/PlayedSound.h"
#include "platform/core/Scene.h"
#include "platform/core/StoredSettings.h"
#include "platform/core/Tracer.h"
#include "platform/render/Application.h"
#include "platform/render/Window.h"
#include "platform/ui/DebugOverlay.h"
#include "platform/ui/Ui.h"
#include "scenes/Scenes.h"

namespace app {

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
// A stall (a breakpoint, a dragged window) must not become one huge step.
constexpr double kLongestFrame = 0.1;

struct RunLimits {
    std::optional<long> frames;
    std::optional<double> seconds;
    bool Reached(long frame, double gameTime) const {
        return (frames && frame >= *frames) || (seconds && gameTime + 1e-9 >= *seconds);
    }
};

// A file the run writes, whose every write and the close are checked.
class OutputFile {
public:
    explicit OutputFile(const std::string& path) : f_(std::fopen(path.c_str(), "w")) {}
    ~OutputFile() { Close(); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    std::FILE* get() const { return f_; }
    void WriteFailed() {
        if (error_.empty()) error_ = std::strerror(errno);
    }
    // Why the first write or the close failed; empty when all went well.
    const std::string& Close() {
        if (f_ && std::fclose(f_) != 0) WriteFailed();
        f_ = nullptr;
        return error_;
    }

private:
    std::FILE* f_;
    std::string error_;
};

// Found before the first frame rather than after a whole run; a file this
// creates to find out is removed again.
std::string CannotWrite(const std::string& path) {
    std::error_code ec;
    const bool existed = std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return std::strerror(errno);
    std::fclose(f);
    if (!existed) std::remove(path.c_str());
    return "";
}

// Everything one run owns. It lives on the heap: in a browser the page's loop steps it after RunGame returned.
class Run {
public:
    explicit Run(const Options& options) : options_(options) {}

    // 0 once the first scene is loaded and frames can run, else the exit code.
    int Start();
    // Runs one frame; false once the run is over.
    bool Step();
    // The exit code, once every write the run made is checked.
    int Finish();

private:
    // A run whose log or trace is being lost has nothing more to show.
    bool OutputLost() const { return !engine_->log().writeError().empty() || traceFailed_; }
    bool StopAsked() const { return stopSignals_ && StopSignals::received() != 0; }
    bool DemoOver() const { return !options_.timedemo.empty() && frame_ > 0 && script_ && script_->finished(); }

    // The engine outlives the tracer: its sounds stop going there first.
    struct SoundReport {
        ~SoundReport() { platform::Audio::ReportPlays({}); }
    };
    struct OverlaySubscription {
        ~OverlaySubscription() { platform::SceneManager::sceneLoaded().Unsubscribe(this); }
    };

    const Options options_;
    std::optional<platform::InputScript> script_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<OutputFile> traceFile_;
    std::unique_ptr<platform::Tracer> tracer_;
    std::optional<SoundReport> soundReport_;
    std::unique_ptr<platform::Window> window_;
    std::optional<StopSignals> stopSignals_;
    std::optional<OverlaySubscription> overlaySubscription_;
    std::optional<autoplay::AutoPlayer> autoPlayer_;
    bool fixedFrames_ = false;
    double fixedDt_ = kHeadlessFrame;
    RunLimits limits_;
    std::chrono::steady_clock::time_point last_;
    long frame_ = 0;
    bool traceFailed_ = false;
    bool closed_ = false;
    // Only when asked for: it keeps every frame's time, a run of hours would pile them up.
    std::optional<FrameStats> stats_;
    std::optional<SoakWatch> soak_;
};

int Run::Start() {
    const Options& options = options_;
    const std::string settingsPath =
        options.settingsFile.empty() ? platform::StoredSettings::DefaultPath() : options.settingsFile;
    const std::string clash = FindSameFile({{"--input", options.inputScript},
                                            {"--settings", settingsPath},
                                            {"--log", options.logFile},
                                            {"--trace", options.traceFile},
                                            {"--screenshot", options.screenshot}});
    if (!clash.empty()) {
        std::fprintf(stderr, "cronehouse: %s; give each its own file\n", clash.c_str());
        return 2;
    }

    if (!options.inputScript.empty()) {
        std::string error;
        script_ = platform::InputScript::Load(options.inputScript, error);
        if (!script_) {
            std::fprintf(stderr, "cronehouse: %s\n", error.c_str());
            return 2;
        }
    }

    platform::Engine::Config config;
    config.headless = options.headless;
    config.seed = options.seed;
    config.settingsPath = settingsPath;
    config.logPath = options.logFile;
    config.keepSoundPlays = false;
    engine_ = std::make_unique<platform::Engine>(config);
    platform::Engine& engine = *engine_;
    if (!engine.logFileOpen()) {
        std::fprintf(stderr, "cronehouse: cannot write the log file %s\n", options.logFile.c_str());
        return 2;
    }
    scenes::RegisterAll(engine.scenes());
    int startScene = engine.scenes().IndexOf(options.scene);
    if (startScene < 0) {
        std::fprintf(stderr, "cronehouse: unknown scene '%s' (0, 1, GameScene or 2)\n", options.scene.c_str());
        return 2;
    }

    if (!options.traceFile.empty()) {
        traceFile_ = std::make_unique<OutputFile>(options.traceFile);
        if (!traceFile_->get()) {
            std::fprintf(stderr, "cronehouse: cannot write the trace file %s\n", options.traceFile.c_str());
            return 2;
        }
        tracer_ = std::make_unique<platform::Tracer>(traceFile_->get(), options.traceEvery, options.traceObjects);
        platform::Audio::ReportPlays([this](const platform::PlayedSound& sound) { tracer_->Heard(sound); });
        soundReport_.emplace();
    }
    if (!options.screenshot.empty()) {
        if (std::string why = CannotWrite(options.screenshot); !why.empty()) {
            std::fprintf(stderr, "cronehouse: cannot write the screenshot %s: %s\n", options.screenshot.c_str(),
                         why.c_str());
            return 2;
        }
    }

    platform::Application::SetTouchScheme(options.touch);
    platform::Application::unpaced = !options.timedemo.empty();
    if (!options.headless || !options.screenshot.empty()) {
        platform::Window::Options wo;
        wo.width = options.width;
        wo.height = options.height;
        wo.fullscreen = options.fullscreen;
        wo.visible = !options.headless;
        wo.touchScheme = options.touch;
        // Only the screenshot at the end reads a frame back after it was shown.
        wo.keepFrame = !options.screenshot.empty();
        std::string error;
        window_ = platform::Window::Open(wo, error);
        if (!window_) {
            std::fprintf(stderr, "cronehouse: %s\n", error.c_str());
            return 1;
        }
    }

    // Taken after the window opens, as SDL takes them too and turns them into a close; a
    // windowed run keeps that and ends on them as on any close.
    if (options.headless) stopSignals_.emplace();

    // Every scene of a windowed run gets the F3 overlay; headless runs stay as their scenes build them.
    overlaySubscription_.emplace();
    if (window_ && !options.headless)
        platform::SceneManager::sceneLoaded().Subscribe(&*overlaySubscription_, [this](int) {
            auto& overlay = engine_->scene().CreateObject("DebugOverlay").AddComponent<platform::DebugOverlay>();
            overlay.tracedObjects = options_.traceObjects;
        });
    // A press that a widget takes is not also a click on the scene behind it.
    platform::Ui::KeepWidgetPressesOffTheScene();
    // Plays with --autoplay, and while the menu's attract mode has the house playing itself.
    autoPlayer_.emplace(options.autoplay);
    engine.LoadSceneNow(startScene);
    fixedFrames_ = options.headless || options.fixedDt.has_value();
    fixedDt_ = options.fixedDt.value_or(kHeadlessFrame);
    limits_ = RunLimits{options.frames, options.seconds};
    last_ = std::chrono::steady_clock::now();
    if (options.soak) soak_.emplace();
    if (options.frameStats) stats_.emplace();
    return 0;
}

bool Run::Step() {
    platform::Engine& engine = *engine_;
    if (engine.quitRequested() || closed_ || limits_.Reached(frame_, engine.time().gameTime()) || DemoOver() ||
        OutputLost() || StopAsked())
        return false;
    if (stats_) stats_->BeginFrame();
    double dt = fixedDt_;
    if (!fixedFrames_) {
        auto now = std::chrono::steady_clock::now();
        dt = std::min(std::chrono::duration<double>(now - last_).count(), kLongestFrame);
        last_ = now;
    }
    engine.RunFrame(static_cast<float>(dt), [&](platform::Input& input) {
        if (window_ && !window_->PumpEvents(input)) closed_ = true;
        if (script_) script_->Apply(engine.time().gameTime(), engine);
        autoPlayer_->Feed(engine, input);
    });
    ++frame_;
    if (soak_) soak_->Sample(engine.scene(), engine.time().gameTime());
    if (tracer_ && !tracer_->Sample(engine.time().gameTime(), engine.scene())) {
        traceFile_->WriteFailed();
        traceFailed_ = true;
    }
    if (window_) window_->Present();
    if (stats_) stats_->EndFrame();
    return true;
}

int Run::Finish() {
    if (stats_) stats_->Print(stdout);
    if (soak_) soak_->Report(stdout);

    // Every write the run made is checked: a lost log, trace or screenshot is a failed run.
    int code = 0;
    auto report = [&](const char* what, const std::string& path, const std::string& why) {
        std::fprintf(stderr, "cronehouse: cannot write the %s %s: %s\n", what, path.c_str(), why.c_str());
        code = 1;
    };
    std::string screenshotError;
    if (!options_.screenshot.empty() && !window_->SaveScreenshot(options_.screenshot, screenshotError))
        report("screenshot", options_.screenshot, screenshotError);
    engine_->settings().Flush();
    engine_->EndRun();
    if (traceFile_)
        if (const std::string& why = traceFile_->Close(); !why.empty())
            report("trace file", options_.traceFile, why);
    if (!engine_->log().CloseFile()) report("log file", options_.logFile, engine_->log().writeError());
    // The shell's way of telling a run that a signal stopped.
    if (code == 0 && StopAsked()) code = 128 + StopSignals::received();
    return code;
}

}  // namespace

int RunGame(const Options& options) {
    auto run = std::make_shared<Run>(options);
    if (int code = run->Start(); code != 0) return code;
    return platform::RunMainLoop([run] { return run->Step(); }, [run] { return run->Finish(); });
}

}  // namespace app
