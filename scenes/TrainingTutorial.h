#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Key.h"
#include "platform/ui/IPointerHandler.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace scenes {

// One short line at a time about a control, the first time it matters: each lesson is shown once, when its
// moment first comes; Tab or a tap on the line puts it away, or it goes by itself after a while.
class TrainingTutorial : public platform::Behaviour, public platform::IPointerHandler {
public:
    struct Lesson {
        std::string text;
        std::function<bool()> due;
        bool taught = false;
    };
    std::vector<Lesson> lessons;
    platform::GameObject* panel = nullptr;  // the line's box; a tap on it puts the line away
    platform::Text* line = nullptr;
    platform::Key dismissKey = platform::Key::Tab;
    float showSeconds = 8;
    // Lessons wait while this is off (the player's controller between days) and for a moment after it comes on.
    platform::Behaviour* playerControl = nullptr;
    float settleSeconds = 1;

    // The lesson on screen, or below zero.
    int showing() const { return showing_; }
    void Dismiss();
    void OnPointerClick(const platform::PointerEventData&) override { Dismiss(); }

protected:
    void Start() override;
    void Update() override;

private:
    int showing_ = -1;
    float shownFor_ = 0;
    float controlFor_ = 0;
};

}  // namespace scenes
