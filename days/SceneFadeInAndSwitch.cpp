/*
 * Start hides the black image and hands over to one coroutine, which loads scene 0 about 16
 * seconds later at the default timings.
 */
#include "days/SceneFadeInAndSwitch.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace days {

void SceneFadeInAndSwitch::Start() {
    if (!blackScreen) {
        platform::Log::Error("请指定黑幕Image组件！");
        return;
    }
    blackScreen->gameObject().SetActive(false);
    blackScreen->SetAlpha(0);
    StartCoroutine(SequenceController());
}

platform::Routine SceneFadeInAndSwitch::SequenceController() {
    co_await platform::WaitForSeconds(waitBeforeFade);
    blackScreen->gameObject().SetActive(true);
    // Start has set alpha to 0 and the target differs in alpha alone, so 1 s into a 2 s fade the
    // image is half opaque.
    const platform::Color start = blackScreen->color;
    platform::Color target = start;
    target.a = 1;
    float elapsed = 0;
    while (elapsed < fadeDuration) {
        elapsed += platform::Time::deltaTime();
        blackScreen->color = platform::Color::Lerp(start, target, std::clamp(elapsed / fadeDuration, 0.0f, 1.0f));
        co_await platform::NextFrame();
    }
    // Makes the image opaque even when fadeDuration is 0 and the loop is skipped.
    blackScreen->color = target;
    co_await platform::WaitForSeconds(1);
    platform::SceneManager::LoadScene(MAIN_MENU_SCENE);
}

}  // namespace days
