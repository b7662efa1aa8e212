#include "scenes/Scenes.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "scenes/ExtraArea.h"
#include "scenes/House.h"

namespace scenes {

namespace {

// Stand-ins until each scene is built for real: they say what they are.
void Placeholder(platform::Scene& scene, const char* what) {
    scene.CreateObject(what);
    platform::Log::Info(std::string("Loaded placeholder scene: ") + what);
}

}  // namespace

void RegisterAll(platform::SceneManager& manager) {
    manager.Register(0, "MainMenu", [](platform::Scene& s) { Placeholder(s, "Main menu"); });
    manager.Register(1, "GameScene", [](platform::Scene& s) { House::Build(s); });
    manager.Register(2, "ExtraArea", [](platform::Scene& s) { ExtraArea::Build(s); });
}

}  // namespace scenes
