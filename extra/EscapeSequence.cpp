/*
 * Runs a fade to black and back, started by the player object entering the trigger. Start hides
 * the black screen and the ending object, and OnTriggerEnter starts Ending, which does the rest
 * across frames. Both fades go through SetAlpha, and isPlaying blocks a second run while one is
 * under way.
 */
#include "extra/EscapeSequence.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"

namespace extra {

using platform::Log;

void EscapeSequence::Start() {
    if (blackScreenObject) {
        if (!blackImage) blackImage = blackScreenObject->GetComponent<platform::Image>();
        blackScreenObject->SetActive(false);
    }
    SetAlpha(0);
    if (endingObject) endingObject->SetActive(false);
}

void EscapeSequence::SetAlpha(float alpha) {
    if (blackImage) blackImage->SetAlpha(alpha);
}

void EscapeSequence::OnTriggerEnter(platform::Collider& other) {
    // The player object itself: its foot or other children are not the player walking in.
    if (!playerObject || &other.gameObject() != playerObject || isPlaying) return;
    // Set before the coroutine starts, so another entry during the ending is ignored.
    isPlaying = true;
    StartCoroutine(Ending());
}

platform::Routine EscapeSequence::Ending() {
    if (uiObjectsToHide.empty()) Log::Warning("UI物体列表为空，未隐藏任何UI");
    for (platform::GameObject* ui : uiObjectsToHide) {
        if (!ui) continue;
        ui->SetActive(false);
        Log::Info("已隐藏UI: " + ui->name());
    }
    // Both are checked here rather than trusted: a scene without them still ends.
    if (blackScreenObject) blackScreenObject->SetActive(true);
    SetAlpha(0);
    if (endingObject) endingObject->SetActive(false);

    float elapsed = 0;
    // A duration of 1 with frames of 0.25 s gives alpha 0.25, 0.5, 0.75 and 1. With a duration of
    // 0 the loop is skipped, which also avoids the division.
    while (elapsed < fadeInDuration) {
        elapsed += platform::Time::deltaTime();
        SetAlpha(std::clamp(elapsed / fadeInDuration, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    SetAlpha(1);
    co_await platform::WaitForSeconds(holdDuration);

    // The swap happens at full black, so it is not seen.
    if (playerObject) playerObject->SetActive(false);
    if (endingObject) endingObject->SetActive(true);

    elapsed = 0;
    while (elapsed < fadeOutDuration) {
        elapsed += platform::Time::deltaTime();
        SetAlpha(1 - std::clamp(elapsed / fadeOutDuration, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    SetAlpha(0);
    isPlaying = false;
    Log::Info("结局序列播放完毕！");
}

// Switches on every listed object, even one that was already hidden before the ending.
void EscapeSequence::ShowAllUIObjects() {
    for (platform::GameObject* ui : uiObjectsToHide)
        if (ui) ui->SetActive(true);
}

}  // namespace extra
