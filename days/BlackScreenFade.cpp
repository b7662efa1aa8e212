#include "days/BlackScreenFade.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace days {

void BlackScreenFade::Start() {
    if (!blackScreenImage) {
        platform::Log::Error("BlackScreenFade: 未指定黑幕Image组件！");
        return;
    }
    StartCoroutine(FadeOut());
}

platform::Routine BlackScreenFade::FadeOut() {
    const platform::Color start = blackScreenImage->color;
    platform::Color target = start;
    target.a = 0;
    float elapsed = 0;
    // The start colour is set again on the first frame, so an image that starts clear stays clear.
    while (elapsed < fadeDuration) {
        blackScreenImage->color = platform::Color::Lerp(start, target, std::clamp(elapsed / fadeDuration, 0.0f, 1.0f));
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame();
    }
    blackScreenImage->color = target;
}

}  // namespace days
