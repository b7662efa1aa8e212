#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the executable.
struct Options {
    std::string scene = "0";  // the main menu
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<double> fixedDt;  // headless default 1/60; windowed default: real time
    std::uint32_t seed = 0;
    bool seedGiven = false;
    std::string inputScript;
    std::string logFile;
    std::string settingsFile;
    std::string traceFile;
    double traceEvery = 0.5;
    std::vector<std::string> traceObjects;
    std::string screenshot;
    bool touch = false;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    bool listSounds = false;
    std::string playSound;
    std::string timedemo;  // an input script played windowed as fast as frames come
    bool frameStats = false;
    bool autoplay = false;  // the game plays itself through the controls
    bool soak = false;      // report what a long run wears down
    bool help = false;
};

// Parses argv; on a bad option or value returns nothing and sets `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string HelpText();

}  // namespace app
