/*
 * Sets up the canvas for using things and, when there is an eye, the component that looks for
 * them. AddHouseUseRay builds the prompts and the button for both control schemes, whichever is in
 * use, then hands them to one UseObject whose flag tells it which scheme applies. The dot stands
 * apart: a setting governs it, and the ray is not given it.
 */
#include "scenes/HouseUseRay.h"

#include <string>

#include "items/UseObject.h"
#include "menus/GameSettings.h"
#include "menus/SettingSwitch.h"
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

namespace scenes {

namespace {

using platform::GameObject;

// The returned image is also the way to its object: callers go through gameObject() to add a
// caption or a button.
platform::Image& Widget(platform::Scene& s, GameObject& canvas, const std::string& name, platform::Vector2 anchor,
                        platform::Vector2 size, platform::Color color) {
    GameObject& o = s.CreateObject(name, &canvas.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetFixed(anchor, size);
    auto& image = o.AddComponent<platform::Image>();
    image.color = color;
    return image;
}

void Caption(platform::Scene& s, GameObject& parent, const std::string& text, int size) {
    GameObject& o = s.CreateObject(parent.name() + "Text", &parent.transform());
    o.SetLayer(Layers::UI);
    // Stretched over the parent, the centred text follows whatever size the parent is given.
    o.AddComponent<platform::RectTransform>().SetStretch();
    auto& t = o.AddComponent<platform::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = {0.92f, 0.88f, 0.8f, 1};
    t.alignment = platform::TextAnchor::MiddleCenter;
    t.raycastTarget = false;
}

}  // namespace

GameObject& AddHouseUseRay(platform::Scene& scene, platform::Transform* eye, bool usePCControls) {
    GameObject& canvasObject = scene.CreateObject("UseCanvas");
    canvasObject.SetLayer(Layers::UI);
    auto& canvas = canvasObject.AddComponent<platform::Canvas>();
    HouseTouchLayout::Scale(canvas);
    canvas.sortOrder = 11;

    auto& pcIcon = Widget(scene, canvasObject, "UsePromptE", {0.5f, 0.3f}, {200, 48}, {0, 0, 0, 0.55f});
    // The prompt is there to be read; as a raycast target it would take touches meant for what
    // lies behind it.
    pcIcon.raycastTarget = false;
    Caption(scene, pcIcon.gameObject(), "[E] 使用", 26);
    // The dot in the middle of the view, for players who lose the centre of the screen without it.
    auto& dot = Widget(scene, canvasObject, "CrosshairDot", {0.5f, 0.5f}, {6, 6}, {0.95f, 0.92f, 0.85f, 0.8f});
    dot.raycastTarget = false;
    // The switch sits on the canvas and not on the dot it governs, so hiding the dot does not stop
    // the switch as well.
    auto& dotSwitch = canvasObject.AddComponent<menus::SettingSwitch>();
    dotSwitch.setting = menus::GameSettings::kCrosshairDot;
    dotSwitch.object = &dot.gameObject();
    // The saved setting is applied at once, so the dot does not flash up for a player who turned
    // it off.
    dot.gameObject().SetActive(menus::GameSettings::kCrosshairDot.ReadOn());
    auto& touchIcon = Widget(scene, canvasObject, "UseIcon", {0.5f, 0.5f}, {44, 44}, {0.95f, 0.85f, 0.55f, 0.8f});
    touchIcon.sprite = HouseControlPictures::Ring();
    touchIcon.raycastTarget = false;
    // Anchor and size are left empty here because the touch layout places this button on the next
    // line.
    auto& buttonImage = Widget(scene, canvasObject, "UseButton", {}, {}, {1, 1, 1, 0.6f});
    HouseTouchLayout::Place(*buttonImage.gameObject().GetComponent<platform::RectTransform>(),
                            menus::TouchLayout::Control::Use);
    buttonImage.sprite = HouseControlPictures::Ring();
    auto& button = buttonImage.gameObject().AddComponent<platform::Button>();
    button.targetGraphic = &buttonImage;
    Caption(scene, buttonImage.gameObject(), "使用", 28);

    // Without an eye the canvas still comes back complete, but nothing drives its prompts.
    if (!eye) return canvasObject;
    auto& use = eye->gameObject().AddComponent<items::UseObject>();
    // The front door and its locks stand on the doors' layer, the safe on the
    // items' one; ordinary doors and items offer nothing to this ray.
    use.interactableLayer = Layers::Mask(Layers::Doors) | Layers::Mask(Layers::Items);
    use.pcInteractIcon = &pcIcon;
    use.mobileInteractIcon = &touchIcon;
    use.mobileInteractButton = &button;
    // The flag is the opposite of the argument: PC controls mean no mobile ones.
    use.useMobileControls = !usePCControls;
    return canvasObject;
}

}  // namespace scenes
