/*
 * Fades an image in each time it is enabled, if the setting is on at that moment. Awake must run
 * before OnEnable, because it records the image's own alpha, the fade's goal, before OnEnable sets
 * it to 0.
 */
#include "menus/FlashFade.h"

#include <algorithm>

#include "menus/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphic.h"

namespace menus {

void FlashFade::Awake() {
    if (!image) image = gameObject().GetComponent<platform::Graphic>();
    if (image) fullAlpha_ = image->color.a;
}

void FlashFade::OnEnable() {
    fading_ = image && GameSettings::kReduceFlashing.ReadOn();
    elapsed_ = 0;
    if (fading_) image->color.a = 0;
}

void FlashFade::Update() {
    if (!fading_) return;
    // Unscaled: the death's own sequence may stop the clock while the blood shows.
    elapsed_ += platform::Time::unscaledDeltaTime();
    // With 0.6 seconds, 0.15 elapsed gives 0.25, so a full alpha of 0.8 shows as 0.2. A length of
    // zero or less skips the division and shows the image whole on the first update.
    const float t = fadeSeconds > 0 ? std::min(elapsed_ / fadeSeconds, 1.0f) : 1;
    image->color.a = fullAlpha_ * t;
    if (t >= 1) fading_ = false;
}

}  // namespace menus
