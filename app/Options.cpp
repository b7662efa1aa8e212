/*
 * Turns the command line into an Options value or one error message. ParseOptions walks the
 * arguments once, looking each up first among the plain flags and then among the options that take
 * a value, whose setters parse, check and store in one call. Rules that involve two options are
 * checked after the walk, so the order on the command line makes no difference to them. Last,
 * --timedemo is rewritten in terms of other options.
 */
#include "app/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <type_traits>

#include "platform/core/ParseReal.h"

namespace app {

namespace {

// Takes the text only as a whole. For integers, from_chars stops at the first character it can't
// use, so "12x" yields 12 but leaves ptr short of the end and fails. Empty text, a leading space
// or plus sign and a number too large for T fail too, as does a minus sign when T is unsigned,
// like the seed.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        return platform::ParseReal(text, out);
    } else {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc() && ptr == end;
    }
}

// The sign test alone would let infinity through, and a run limited to that would never reach its
// limit.
bool ParsePositiveSeconds(const std::string& text, double& out) {
    return ParseNumber(text, out) && std::isfinite(out) && out > 0;
}

// Steps shorter than this stop moving game time once they are added to it as
// floats (or to a long-running trace clock), so the run would spin for ever.
constexpr double kShortestStep = 1e-4;

// NaN fails the comparison, but infinity would pass it, so each caller adds its own upper bound: 1
// for --fixed-dt, isfinite for --trace-every.
bool ParseStep(const std::string& text, double& out) { return ParseNumber(text, out) && out >= kShortestStep; }

// Empty parts are dropped: "A,,B," gives A and B, and "," gives an empty list, which
// --trace-objects refuses.
std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // start may equal the size, after a trailing comma or for empty text; substr allows that and
    // yields an empty part.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!part.empty()) out.push_back(part);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace

std::string HelpText() {
    return R"(Usage: cronehouse [OPTIONS]

  --scene INDEX|NAME    scene to start: 0 main menu, 1 or GameScene the house, 2 the extra area (default 0)
  --headless            no window, no GL, no audio device; fixed frame time
  --frames N            run N frames, then exit 0
  --seconds S           run S seconds of game time, then exit 0
  --fixed-dt S          fixed frame time in seconds, 0.0001 to 1 (headless default 1/60)
  --seed N              seed of the random generator (default 1)
  --input FILE          drive the game from an input script
  --log FILE            write the log to FILE (default: standard error)
  --settings FILE       stored settings file (default: $XDG_CONFIG_HOME/cronehouse/settings.json)
  --trace FILE          write a JSON line of the traced objects every --trace-every seconds
  --trace-every S       trace interval in seconds of game time, at least 0.0001 (default 0.5)
  --trace-objects A,B   objects to trace by name (default: the player and every navigation agent)
  --touch               use the on-screen touch controls; mouse presses act as touches
  --autoplay            the game plays itself through the keyboard and mouse controls, from the scene it starts
                        in (the seed decides its choices)
  --soak                print when the run ends: the longest time Crone stood still while her state said she
                        walked, the peak memory and the memory's growth per hour of game time
  --fullscreen          start in fullscreen (F11 or Alt+Enter toggles)
  --width N, --height N window size (default 1280 x 720)
  --screenshot FILE     write the last frame as a PNG when the run ends (renders off screen with --headless)
  --list-sounds         print every sound clip with its length, then exit
  --play-sound NAME     play one sound clip through the audio device, then exit
  --timedemo FILE       play an input script in the window as fast as the machine allows (1/60 s of game time
                        a frame) until it ends, then print the frame report
  --frame-stats         print the frame report when the run ends: frames, median, 99th percentile and worst
                        frame time, CPU per frame, and how long after the start the first frame was done
  --help                this text
Exit codes: 0 done, 1 failure at run time (a write that failed too), 2 bad arguments or input script,
130 or 143 stopped by Ctrl-C or SIGTERM (headless).
)";
}

// A repeated option overwrites its earlier value, so the last one wins. The walk doesn't stop at
// --help: a bad option after it is still an error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    using Setter = std::function<bool(const std::string&)>;
    // Each setter writes straight into o and returns whether the value was good. The comma
    // expressions store an optional only once the checks before them pass; other setters store
    // first and check afterwards, which works because a failure discards o whole.
    const std::map<std::string, Setter> valued = {
        {"--scene", [&](const std::string& v) { o.scene = v; return !v.empty(); }},
        {"--frames", [&](const std::string& v) { long n = 0; return ParseNumber(v, n) && n >= 0 && (o.frames = n, true); }},
        {"--seconds", [&](const std::string& v) { double s = 0; return ParsePositiveSeconds(v, s) && (o.seconds = s, true); }},
        {"--fixed-dt", [&](const std::string& v) { double s = 0; return ParseStep(v, s) && s <= 1 && (o.fixedDt = s, true); }},
        {"--seed", [&](const std::string& v) { o.seedGiven = true; return ParseNumber(v, o.seed); }},
        {"--input", [&](const std::string& v) { o.inputScript = v; return !v.empty(); }},
        {"--log", [&](const std::string& v) { o.logFile = v; return !v.empty(); }},
        {"--settings", [&](const std::string& v) { o.settingsFile = v; return !v.empty(); }},
        {"--trace", [&](const std::string& v) { o.traceFile = v; return !v.empty(); }},
        {"--trace-every", [&](const std::string& v) { return ParseStep(v, o.traceEvery) && std::isfinite(o.traceEvery); }},
        {"--trace-objects", [&](const std::string& v) { o.traceObjects = SplitNames(v); return !o.traceObjects.empty(); }},
        {"--screenshot", [&](const std::string& v) { o.screenshot = v; return !v.empty(); }},
        {"--width", [&](const std::string& v) { return ParseNumber(v, o.width) && o.width >= 160; }},
        {"--height", [&](const std::string& v) { return ParseNumber(v, o.height) && o.height >= 120; }},
        {"--play-sound", [&](const std::string& v) { o.playSound = v; return !v.empty(); }},
        {"--timedemo", [&](const std::string& v) { o.timedemo = v; return !v.empty(); }},
    };
    const std::map<std::string, bool*> flags = {
        {"--headless", &o.headless}, {"--touch", &o.touch}, {"--fullscreen", &o.fullscreen},
        {"--list-sounds", &o.listSounds}, {"--frame-stats", &o.frameStats}, {"--autoplay", &o.autoplay},
        {"--soak", &o.soak}, {"--help", &o.help}, {"-h", &o.help},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto f = flags.find(arg); f != flags.end()) {
            *f->second = true;
            continue;
        }
        auto v = valued.find(arg);
        if (v == valued.end()) {
            error = "unknown option '" + arg + "' (see --help)";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "option " + arg + " needs a value";
            return std::nullopt;
        }
        // The next argument is taken as it is, even one that looks like an option: "--log
        // --headless" logs to a file named --headless. Stepping i past it keeps the loop from
        // reading it again as an option.
        const std::string& value = args[++i];
        if (!v->second(value)) {
            error = "bad value '" + value + "' for " + arg;
            return std::nullopt;
        }
    }
    if (o.autoplay && o.touch) {
        error = "--autoplay plays with the keyboard and the mouse: leave out --touch";
        return std::nullopt;
    }
    if (!o.timedemo.empty()) {
        if (!o.inputScript.empty()) {
            error = "--timedemo plays its own script: leave out --input";
            return std::nullopt;
        }
        if (o.headless) {
            error = "--timedemo measures the window: leave out --headless";
            return std::nullopt;
        }
        // From here on the demo is loaded like any input script, while timedemo stays set because
        // Run reads it to lift the pacing and to end with the script. A --fixed-dt from the
        // command line is kept; without one a windowed run would step by real time, hence the
        // 1/60.
        o.inputScript = o.timedemo;
        o.frameStats = true;
        if (!o.fixedDt) o.fixedDt = 1.0 / 60;
    }
    return o;
}

}  // namespace app
