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

}  // namespace

int RunGame(const Options& options) {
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

    std::optional<platform::InputScript> script;
    if (!options.inputScript.empty()) {
        std::string error;
        script = platform::InputScript::Load(options.inputScript, error);
        if (!script) {
            std::fprintf(stderr, "cronehouse: %s\n", error.c_str());
            return 2;
        }
    }

    platform::Engine::Config config;
    config.headless = options.headless;
    config.seed = options.seed;
    config.settingsPath = settingsPath;
    config.logPath = options.logFile;
    platform::Engine engine(config);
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

    std::unique_ptr<OutputFile> traceFile;
    std::unique_ptr<platform::Tracer> tracer;
    // The engine outlives the tracer: its sounds stop going there first.
    struct SoundReport {
        ~SoundReport() { platform::Audio::ReportPlays({}); }
    };
    std::optional<SoundReport> soundReport;
    if (!options.traceFile.empty()) {
        traceFile = std::make_unique<OutputFile>(options.traceFile);
        if (!traceFile->get()) {
            std::fprintf(stderr, "cronehouse: cannot write the trace file %s\n", options.traceFile.c_str());
            return 2;
        }
        tracer = std::make_unique<platform::Tracer>(traceFile->get(), options.traceEvery, options.traceObjects);
        platform::Audio::ReportPlays([&tracer](const platform::PlayedSound& sound) { tracer->Heard(sound); });
        soundReport.emplace();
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
    std::unique_ptr<platform::Window> window;
    if (!options.headless || !options.screenshot.empty()) {
        platform::Window::Options wo;
        wo.width = options.width;
        wo.height = options.height;
        wo.fullscreen = options.fullscreen;
        wo.visible = !options.headless;
        wo.touchScheme = options.touch;
        std::string error;
        window = platform::Window::Open(wo, error);
        if (!window) {
            std::fprintf(stderr, "cronehouse: %s\n", error.c_str());
            return 1;
        }
    }

    // Taken after the window opens, as SDL takes them too and turns them into a close; a
    // windowed run keeps that and ends on them as on any close.
    std::optional<StopSignals> stopSignals;
    if (options.headless) stopSignals.emplace();

    // Every scene of a windowed run gets the F3 overlay; headless runs stay as their scenes build them.
    struct OverlaySubscription {
        ~OverlaySubscription() { platform::SceneManager::sceneLoaded().Unsubscribe(this); }
    } overlaySubscription;
    if (window && !options.headless)
        platform::SceneManager::sceneLoaded().Subscribe(&overlaySubscription, [&](int) {
            auto& overlay = engine.scene().CreateObject("DebugOverlay").AddComponent<platform::DebugOverlay>();
            overlay.tracedObjects = options.traceObjects;
        });
    // A press that a widget takes is not also a click on the scene behind it.
    platform::Ui::KeepWidgetPressesOffTheScene();
    // Plays with --autoplay, and while the menu's attract mode has the house playing itself.
    autoplay::AutoPlayer autoPlayer(options.autoplay);
    engine.LoadSceneNow(startScene);
    const bool fixedFrames = options.headless || options.fixedDt.has_value();
    const double fixedDt = options.fixedDt.value_or(kHeadlessFrame);
    const RunLimits limits{options.frames, options.seconds};
    auto last = std::chrono::steady_clock::now();
    long frame = 0;
    bool traceFailed = false;
    bool closed = false;
    FrameStats stats;
    std::optional<SoakWatch> soak;
    if (options.soak) soak.emplace();
    auto demoOver = [&] { return !options.timedemo.empty() && frame > 0 && script && script->finished(); };
    // A run whose log or trace is being lost has nothing more to show.
    auto outputLost = [&] { return !engine.log().writeError().empty() || traceFailed; };
    auto stopAsked = [&] { return stopSignals && StopSignals::received() != 0; };
    while (!engine.quitRequested() && !closed && !limits.Reached(frame, engine.time().gameTime()) && !demoOver() &&
           !outputLost() && !stopAsked()) {
        stats.BeginFrame();
        double dt = fixedDt;
        if (!fixedFrames) {
            auto now = std::chrono::steady_clock::now();
            dt = std::min(std::chrono::duration<double>(now - last).count(), kLongestFrame);
            last = now;
        }
        engine.RunFrame(static_cast<float>(dt), [&](platform::Input& input) {
            if (window && !window->PumpEvents(input)) closed = true;
            if (script) script->Apply(engine.time().gameTime(), engine);
            autoPlayer.Feed(engine, input);
        });
        ++frame;
        if (soak) soak->Sample(engine.scene(), engine.time().gameTime());
        if (tracer && !tracer->Sample(engine.time().gameTime(), engine.scene())) {
            traceFile->WriteFailed();
            traceFailed = true;
        }
        if (window) window->Present();
        stats.EndFrame();
    }
    if (options.frameStats) stats.Print(stdout);
    if (soak) soak->Report(stdout);

    // Every write the run made is checked: a lost log, trace or screenshot is a failed run.
    int code = 0;
    auto report = [&](const char* what, const std::string& path, const std::string& why) {
        std::fprintf(stderr, "cronehouse: cannot write the %s %s: %s\n", what, path.c_str(), why.c_str());
        code = 1;
    };
    std::string screenshotError;
    if (!options.screenshot.empty() && !window->SaveScreenshot(options.screenshot, screenshotError))
        report("screenshot", options.screenshot, screenshotError);
    engine.settings().Flush();
    engine.EndRun();
    if (traceFile)
        if (const std::string& why = traceFile->Close(); !why.empty()) report("trace file", options.traceFile, why);
    if (!engine.log().CloseFile()) report("log file", options.logFile, engine.log().writeError());
    // The shell's way of telling a run that a signal stopped.
    if (code == 0 && stopAsked()) code = 128 + StopSignals::received();
    return code;
}

}  // namespace app
