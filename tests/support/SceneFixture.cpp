/*
 * Passes each helper straight to the engine; tests load a scene before they search it.
 */
#include "support/SceneFixture.h"

#include <utility>

namespace test_support {

SceneFixture::SceneFixture(std::uint32_t seed) : engine({.headless = true, .seed = seed, .keepLogLines = true}) {}

void SceneFixture::Load(std::function<void(platform::Scene&)> build) {
    engine.scenes().Register(0, "Fixture", std::move(build));
    engine.LoadSceneNow(0);
}

void SceneFixture::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine.RunFrame(dt);
}

// Dereferences the lookup unchecked, so `name` must belong to an object in the current scene.
platform::GameObject& SceneFixture::Find(std::string_view name) { return *engine.scene().Find(name); }

bool SceneFixture::Logged(std::string_view text) { return engine.log().Contains(text); }

}  // namespace test_support
