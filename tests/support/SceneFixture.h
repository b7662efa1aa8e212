#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace test_support {

// A headless engine that keeps its log lines, with scene 0 built by the test:
// the world every test starts from. The seed fixes the random numbers, so a
// run repeats exactly.
class SceneFixture {
public:
    explicit SceneFixture(std::uint32_t seed = 1);

    platform::Engine engine;

    // Registers `build` as scene 0 and loads it at once.
    void Load(std::function<void(platform::Scene&)> build);
    void Frames(int count, float dt = 1.0f / 60);
    platform::GameObject& Find(std::string_view name);
    bool Logged(std::string_view text);
};

}  // namespace test_support
