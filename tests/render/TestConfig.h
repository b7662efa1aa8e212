#pragma once

#include "platform/core/Engine.h"

// A headless engine that keeps its log lines, set field by field so new config fields keep their defaults.
inline platform::Engine::Config TestConfig() {
    platform::Engine::Config config;
    config.headless = true;
    config.seed = 1;
    config.keepLogLines = true;
    return config;
}
