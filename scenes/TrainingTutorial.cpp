#include "scenes/TrainingTutorial.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace scenes {

void TrainingTutorial::Start() {
    if (platform::Alive(panel)) panel->SetActive(false);
}

void TrainingTutorial::Dismiss() {
    showing_ = -1;
    if (platform::Alive(panel)) panel->SetActive(false);
}

// On unscaled time: a line shown as the game pauses still goes away.
void TrainingTutorial::Update() {
    if (showing_ >= 0) {
        shownFor_ += platform::Time::unscaledDeltaTime();
        if (platform::Input::GetKeyDown(dismissKey) || shownFor_ > showSeconds) Dismiss();
        return;
    }
    const bool inControl = !playerControl || (platform::Alive(playerControl) && playerControl->isActiveAndEnabled());
    controlFor_ = inControl ? controlFor_ + platform::Time::unscaledDeltaTime() : 0;
    if (controlFor_ < settleSeconds) return;
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        Lesson& lesson = lessons[i];
        if (lesson.taught || !lesson.due || !lesson.due()) continue;
        lesson.taught = true;
        showing_ = static_cast<int>(i);
        shownFor_ = 0;
        // Shown first: the line keeps its words for the chosen language, set as it comes on.
        if (platform::Alive(panel)) panel->SetActive(true);
        if (platform::Alive(line)) line->text = lesson.text;
        return;
    }
}

}  // namespace scenes
