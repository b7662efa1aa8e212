#include "scenes/Scenes.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "scenes/ExtraArea.h"
#include "scenes/House.h"
#include "scenes/MainMenu.h"

namespace scenes {

void RegisterAll(platform::SceneManager& manager) {
    manager.Register(0, "MainMenu", [](platform::Scene& s) { MainMenu::Build(s); });
    manager.Register(1, "GameScene", [](platform::Scene& s) { House::Build(s); });
    manager.Register(2, "ExtraArea", [](platform::Scene& s) { ExtraArea::Build(s); });
}

}  // namespace scenes
