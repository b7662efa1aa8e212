/*
 * Links a slider to a pair of callbacks: enabling pulls the value through read, and each change
 * updates the label and goes out through write.
 */
#include "menus/SettingSlider.h"

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace menus {

void SettingSlider::OnEnable() {
    if (!slider || !read) return;
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetWholeNumbers(true);
    // The range is set first so the value meets its own limits; the silent set raises no event,
    // hence the explicit ShowValue.
    slider->SetValueWithoutNotify(std::round(read()));
    ShowValue(slider->value());
}

void SettingSlider::Start() {
    if (!slider) return;
    slider->onValueChanged.Subscribe(this, [this](float shown) {
        ShowValue(shown);
        if (write) write(shown);
    });
}

void SettingSlider::OnDestroy() {
    if (platform::Alive(slider)) slider->onValueChanged.Unsubscribe(this);
}

void SettingSlider::ShowValue(float shown) {
    if (valueText) valueText->text = std::to_string(static_cast<long long>(std::lround(shown))) + unit;
}

}  // namespace menus
