#pragma once

#include "menus/GameLanguage.h"
#include "menus/Words.h"
#include "platform/core/Behaviour.h"

namespace platform {
class Text;
}

namespace menus {

// Keeps a text widget in the chosen language: switching the language shows on the next frame, on a page
// being looked at as on one hidden at the time.
class LocalizedText : public platform::Behaviour {
public:
    platform::Text* text = nullptr;  // the object's own when unset
    Words words;

    // Shows `next` from now on (a label whose meaning changes, such as a value's name).
    void SetWords(Words next);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show();
    Language shown_ = Language::Chinese;
    bool shownOnce_ = false;
};

}  // namespace menus
