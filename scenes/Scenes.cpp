#include "scenes/Scenes.h"

#include <utility>
#include <vector>

#include "menus/LocalizedText.h"
#include "menus/SettingsApplier.h"
#include "menus/TextTranslator.h"
#include "menus/TranslatedText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"
#include "scenes/ExtraArea.h"
#include "scenes/House.h"
#include "scenes/MainMenu.h"

namespace scenes {

namespace {
// Every scene carries the stored picture and sound settings to the platform; first, so that the sounds that
// start with the scene already play at the stored volumes.
void AddSettingsApplier(platform::Scene& s) { s.CreateObject("Applied Settings").AddComponent<menus::SettingsApplier>(); }

// The texts the game's behaviours write in Chinese show in the chosen language; the panel's and the menu's
// own texts carry both languages already.
void TranslateTexts(platform::Scene& s) {
    std::vector<menus::TranslatedText*> texts;
    for (platform::GameObject* o : s.AllObjects())
        if (o->GetComponent<platform::Text>() && !o->GetComponent<menus::LocalizedText>())
            texts.push_back(&o->AddComponent<menus::TranslatedText>());
    // Last, so that its late step follows every other.
    s.CreateObject("Text Translator").AddComponent<menus::TextTranslator>().texts = std::move(texts);
}
}  // namespace

void RegisterAll(platform::SceneManager& manager) {
    manager.Register(0, "MainMenu", [](platform::Scene& s) {
        AddSettingsApplier(s);
        MainMenu::Build(s);
        TranslateTexts(s);
    });
    manager.Register(1, "GameScene", [](platform::Scene& s) {
        AddSettingsApplier(s);
        House::Build(s);
        TranslateTexts(s);
    });
    manager.Register(2, "ExtraArea", [](platform::Scene& s) {
        AddSettingsApplier(s);
        ExtraArea::Build(s);
        TranslateTexts(s);
    });
}

}  // namespace scenes
