#include "scenes/Scenes.h"

#include "menus/SettingsApplier.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "scenes/ExtraArea.h"
#include "scenes/House.h"
#include "scenes/MainMenu.h"

namespace scenes {

namespace {
// Every scene carries the stored picture and sound settings to the platform; first, so that the sounds that
// start with the scene already play at the stored volumes.
void AddSettingsApplier(platform::Scene& s) { s.CreateObject("Applied Settings").AddComponent<menus::SettingsApplier>(); }
}  // namespace

void RegisterAll(platform::SceneManager& manager) {
    manager.Register(0, "MainMenu", [](platform::Scene& s) {
        AddSettingsApplier(s);
        MainMenu::Build(s);
    });
    manager.Register(1, "GameScene", [](platform::Scene& s) {
        AddSettingsApplier(s);
        House::Build(s);
    });
    manager.Register(2, "ExtraArea", [](platform::Scene& s) {
        AddSettingsApplier(s);
        ExtraArea::Build(s);
    });
}

}  // namespace scenes
