/*
 * Fills the picture tab. Most rows tie a widget to a stored setting through SettingRows; the
 * calibration strip is only drawn, and the resolution list is handed to a ResolutionChoice on the
 * page's root. The order of the calls matters as well as the row numbers, since Visit records the
 * widgets in the order keyboard and gamepad reach them.
 */
#include "scenes/PicturePage.h"

#include "menus/GameSettings.h"
#include "menus/ResolutionChoice.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/Layers.h"
#include "scenes/SettingRows.h"
#include "scenes/SettingsPanel.h"

namespace scenes {

using G = menus::GameSettings;
using platform::GameObject;

namespace {

// Anchored at the middle of the parent's left edge, so `position` counts rightwards from there.
// One value for all three channels gives a neutral grey.
void Square(GameObject& parent, const std::string& name, platform::Vector2 position, float shade) {
    GameObject& o = GameObject::Create(name, &parent.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetFixed({0, 0.5f}, {36, 36}, position);
    auto& image = o.AddComponent<platform::Image>();
    image.color = {shade, shade, shade, 1};
    image.raycastTarget = false;
}

// Two marks on black, the left one barely above it: with the brightness right the left one is just seen,
// and the brightness curve lifts them with the rest of the frame.
void CalibrationPicture(SettingsPage& page, int row) {
    // Never passed to Visit, so keyboard and gamepad skip this row.
    GameObject& strip = GameObject::Create("Brightness Calibration", &page.root->transform());
    strip.SetLayer(Layers::UI);
    strip.AddComponent<platform::RectTransform>().SetFixed({0.5f, 1}, {560, 44}, SettingsPage::Row(row));
    auto& black = strip.AddComponent<platform::Image>();
    black.color = {0, 0, 0, 1};
    black.raycastTarget = false;
    // On a scale of 255 the two shades are about 9 and 41. The marks span 12 to 48 and 62 to 98 of
    // the strip's 560 units, which leaves 120 to 540 for the hint.
    Square(strip, "Faint Mark", {30, 0}, 0.035f);
    Square(strip, "Clear Mark", {80, 0}, 0.16f);
    auto& hint = MenuWidgets::Label(strip, "Calibration Hint",
                                    {"调到左边的标记刚好可见", "Adjust until the left mark is barely visible"}, 20,
                                    {0, 0.5f}, {420, 40}, {330, 0});
    hint.alignment = platform::TextAnchor::MiddleLeft;
}

}  // namespace

void PicturePage::Build(SettingsPanel& panel) {
    SettingsPage& page = panel.AddPage("Picture", {"画面", "Picture"});
    // Stored as a factor, shown as a percentage: 150 on the slider is written as 1.5 and read back
    // as 150.
    SettingRows::Slider(page, 0, "Brightness", {"亮度", "Brightness"}, 50, 200, "%",
                        [] { return G::kBrightness.Read() * 100; }, [](float v) { G::kBrightness.Write(v / 100); });
    CalibrationPicture(page, 1);
    // The setting is a whole number, and the cast cuts off any fraction: 74.9 would be stored as
    // 74.
    SettingRows::Slider(page, 2, "Field Of View", {"视野", "Field of view"}, 50, 100, "°",
                        [] { return static_cast<float>(G::kFieldOfView.Read()); },
                        [](float v) { G::kFieldOfView.Write(static_cast<int>(v)); });
    SettingRows::Slider(page, 3, "Render Scale", {"渲染比例", "Render scale"}, 50, 100, "%",
                        [] { return G::kRenderScale.Read() * 100; }, [](float v) { G::kRenderScale.Write(v / 100); });
    // The position in this list is what gets stored, so reordering the labels changes the meaning
    // of a saved choice.
    SettingRows::Choice(page, 4, "Frame Cap", {"帧率上限", "Frame cap"}, G::kFrameCap,
                        {{"30", "30"}, {"60", "60"}, {"不限", "Unlimited"}});
    SettingRows::Toggle(page, 5, "VSync", {"垂直同步", "Vertical sync"}, G::kVSync);
    SettingRows::Toggle(page, 6, "Fullscreen", {"全屏", "Fullscreen"}, G::kFullscreen);
    auto& sizes = page.Visit(MenuWidgets::Dropdown(*page.root, "Resolution", {"分辨率", "Resolution"}, SettingsPage::Row(7)));
    page.root->AddComponent<menus::ResolutionChoice>().dropdown = &sizes;
}

}  // namespace scenes
