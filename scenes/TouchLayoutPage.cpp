/*
 * Builds the page on which the touch controls are arranged and their options chosen.
 * AddTouchLayoutPage makes a canvas, a panel of options and a handle per control, and stores
 * pointers to them in the TouchLayoutEditor it returns. The editor's object is created apart from
 * the page, so switching the page off does not switch the editor off with it.
 */
#include "scenes/TouchLayoutPage.h"

#include "menus/TouchLayoutEditor.h"
#include "menus/TouchLayoutHandle.h"
#include "menus/Words.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/HouseControlPictures.h"
#include "scenes/HouseTouchLayout.h"
#include "scenes/Layers.h"
#include "scenes/MenuWidgets.h"

namespace scenes {

using menus::TouchLayout;
using platform::GameObject;
using W = MenuWidgets;

namespace {

// Indexed by the number of a TouchLayout::Control, so the order must follow that enum: Handle
// captions control i with kCaptions[i]. With too few captions this still compiles, and the last
// controls get default ones.
const menus::Words kCaptions[TouchLayout::kControls] = {{"摇杆", "Stick"}, {"蹲下", "Crouch"}, {"丢弃", "Drop"},
                                                        {"拾取", "Pick up"}, {"使用", "Use"},     {"开门", "Door"},
                                                        {"躲藏", "Hide"}};

// The handle and the editor refer to each other: the handle keeps a pointer to the editor, and the
// returned rect goes into the editor's slot for the same control.
platform::RectTransform& Handle(GameObject& page, menus::TouchLayoutEditor& editor, TouchLayout::Control control) {
    const int i = static_cast<int>(control);
    GameObject& o = GameObject::Create(std::string(TouchLayout::Name(control)) + " Handle", &page.transform());
    o.SetLayer(Layers::UI);
    auto& rect = o.AddComponent<platform::RectTransform>();
    o.AddComponent<platform::Image>().sprite = HouseControlPictures::Ring();
    auto& handle = o.AddComponent<menus::TouchLayoutHandle>();
    handle.editor = &editor;
    handle.control = control;
    W::Label(o, o.name() + " Text", kCaptions[i], 20, {0.5f, 0.5f}, {160, 30});
    return rect;
}

}  // namespace

menus::TouchLayoutEditor& AddTouchLayoutPage(platform::Scene& scene) {
    GameObject& page = W::Canvas("Touch Layout Page", 80);
    HouseTouchLayout::Scale(*page.GetComponent<platform::Canvas>());
    auto& editor = scene.CreateObject("Touch Layout Editor").AddComponent<menus::TouchLayoutEditor>();
    editor.page = &page;

    GameObject& panel = W::Panel(page, "Touch Layout Panel", {0.5f, 1}, {580, 410}, {0, -215});
    W::Label(panel, "Touch Layout Hint", {"拖动各个按钮", "Drag each control"}, 24, {0.5f, 1}, {560, 40}, W::Row(0));
    // W::Slider wants the address of a text pointer. The page needs neither slider's text, so both
    // calls share this one and nobody reads it.
    platform::Text* unused = nullptr;
    editor.sizeSlider = &W::Slider(panel, "Control Size", {"所选按钮大小", "Size of the chosen one"}, W::Row(1), &unused);
    editor.leftHandedToggle = &W::Toggle(panel, "Left Handed", {"左手", "Left-handed"}, W::Row(2));
    editor.growToggle = &W::Toggle(panel, "Grow Under Thumb", {"按住时放大", "Grow when held"}, W::Row(3));
    editor.gyroToggle = &W::Toggle(panel, "Gyro Look", {"陀螺仪视角", "Gyro look"}, W::Row(4));
    editor.gyroSensitivitySlider = &W::Slider(panel, "Gyro Speed", {"陀螺仪速度", "Gyro speed"}, W::Row(5), &unused);
    const platform::Vector2 buttons = W::Row(6);
    // The two centres are 280 apart, so buttons 260 wide leave a gap of 20 between them.
    editor.resetButton = &W::Button(panel, "Reset Layout", {"恢复默认", "Reset"}, buttons + platform::Vector2{-140, 0}, 260);
    editor.doneButton = &W::Button(panel, "Layout Done", {"完成", "Done"}, buttons + platform::Vector2{140, 0}, 260);

    // After the panel, so that a stand-in dragged over it stays on top and keeps the finger.
    for (int i = 0; i < TouchLayout::kControls; ++i)
        editor.handles[i] = &Handle(page, editor, static_cast<TouchLayout::Control>(i));
    return editor;
}

}  // namespace scenes
