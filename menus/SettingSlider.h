#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

namespace menus {

// A slider of the settings panel over whole numbers in [min, max], shown with its unit ("%", "°"): shows the
// stored value whenever its page comes up, stores each change at once. `read` and `write` translate between
// the shown number and the stored one.
class SettingSlider : public platform::Behaviour {
public:
    platform::Slider* slider = nullptr;
    platform::Text* valueText = nullptr;
    float min = 0, max = 100;
    std::string unit;
    std::function<float()> read;
    std::function<void(float)> write;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowValue(float shown);
};

}  // namespace menus
