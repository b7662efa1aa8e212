/*
 * Builds the overlay that shows noises: a canvas with eight marks and a loudness bar, all wired
 * into one display component that listens from the given eye. The stored setting decides whether
 * that component starts enabled, and a switch component beside it follows the setting from then
 * on. The caller gets both the canvas and the display back.
 */
#include "scenes/HouseNoiseDisplay.h"

#include <string>

#include "menus/GameSettings.h"
#include "menus/SettingSwitch.h"
#include "noise/NoiseDisplay.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/Layers.h"

namespace scenes {

HouseNoiseDisplay AddHouseNoiseDisplay(platform::Scene& scene, platform::Transform* eye) {
    auto& canvasObject = scene.CreateObject("NoiseDisplayCanvas");
    canvasObject.SetLayer(Layers::UI);
    auto& canvas = canvasObject.AddComponent<platform::Canvas>();
    canvas.sortOrder = 20;  // under the prompts and the day's screens
    canvas.referenceResolution = {1280, 720};

    auto& display = canvasObject.AddComponent<noise::NoiseDisplay>();
    display.listener = eye;
    // The marks start with alpha 0, as the bar does, so nothing shows until their colour is
    // changed. This loop alone sets how many marks the display has to work with.
    for (int i = 0; i < 8; ++i) {
        auto& mark = scene.CreateObject("NoiseMark " + std::to_string(i), &canvasObject.transform());
        mark.AddComponent<platform::RectTransform>().SetFixed({0.5f, 0.5f}, {40, 40});
        auto& image = mark.AddComponent<platform::Image>();
        image.color = {0.95f, 0.85f, 0.6f, 0};  // candle-pale, readable on the dark house
        image.raycastTarget = false;
        display.marks.push_back(&image);
    }
    auto& meter = scene.CreateObject("NoiseMeter", &canvasObject.transform());
    meter.AddComponent<platform::RectTransform>().SetFixed({0.5f, 0.04f}, {220, 8});
    auto& bar = meter.AddComponent<platform::Image>();
    bar.color = {0.95f, 0.85f, 0.6f, 0};
    bar.type = platform::Image::Type::Filled;
    bar.raycastTarget = false;
    display.meter = &bar;
    // Off unless chosen: the house plays as designed without it. The panel's switch acts at once.
    display.SetEnabled(menus::GameSettings::kNoiseDisplay.ReadOn());
    // Only the display component is disabled when the setting is off. The canvas object stays
    // active, so this switch beside it can still turn the display on again.
    auto& follow = canvasObject.AddComponent<menus::SettingSwitch>();
    follow.setting = menus::GameSettings::kNoiseDisplay;
    follow.behaviour = &display;
    return {&canvasObject, &display};
}

}  // namespace scenes
