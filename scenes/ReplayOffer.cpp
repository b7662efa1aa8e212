/*
 * Opens the replay from a button and puts back what it suspended once the replay reports that it
 * has closed. Update keeps the button usable only while the recorder has a capture.
 */
#include "scenes/ReplayOffer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "scenes/CaptureRecorder.h"
#include "scenes/CaptureReplay.h"

namespace scenes {

void ReplayOffer::Start() {
    if (button) button->onClick.Subscribe(this, [this] { Play(); });
}

void ReplayOffer::OnDestroy() {
    if (platform::Alive(button)) button->onClick.Unsubscribe(this);
}

void ReplayOffer::Update() {
    if (!platform::Alive(button) || !platform::Alive(replay)) return;
    const bool usable = platform::Alive(replay->recorder) && replay->recorder->hasCapture();
    // Written only on a change, not every frame.
    if (button->interactable != usable) button->interactable = usable;
}

void ReplayOffer::Play() {
    if (!platform::Alive(replay)) return;
    // Read before time is stopped and captured by value, so a game running at 0.5 returns to 0.5,
    // not 1.
    const float scaleBefore = platform::Time::timeScale();
    auto whenClosed = [this, scaleBefore] {
        if (platform::Alive(panel)) panel->SetActive(true);
        if (platform::Alive(restingMeanwhile)) restingMeanwhile->SetEnabled(true);
        if (stopsTime) platform::Time::SetTimeScale(scaleBefore);
    };
    // If Open fails, nothing has been suspended yet, so nothing needs undoing.
    if (!replay->Open(whenClosed)) return;
    if (platform::Alive(panel)) panel->SetActive(false);
    if (platform::Alive(restingMeanwhile)) restingMeanwhile->SetEnabled(false);
    if (stopsTime) platform::Time::SetTimeScale(0);
}

}  // namespace scenes
