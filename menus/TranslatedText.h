#pragma once

#include <string>

#include "menus/GameLanguage.h"
#include "platform/core/Behaviour.h"

namespace platform {
class Text;
}

namespace menus {

// Shows a text that the game's behaviours set in Chinese in the chosen language: whatever they last wrote
// stays theirs, and with English chosen the widget shows its English from the moment it is shown.
class TranslatedText : public platform::Behaviour {
public:
    platform::Text* text = nullptr;  // the object's own when unset

    // What the game last wrote, before any translation.
    const std::string& written() const { return written_; }
    // Shows what the game last wrote in the chosen language (the scene's TextTranslator calls it each frame).
    void Follow();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    std::string written_;
    std::string shown_;
    Language shownLanguage_ = Language::Chinese;
};

}  // namespace menus
