/*
 * Small builders for the extra area's UI: each creates an object on the UI layer, gives it its
 * components and returns a reference for the caller to adjust. Canvas makes the root, the others
 * hang widgets under it, and Prompt is put together from Fixed and Caption.
 */
#include "scenes/ExtraWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/Layers.h"

namespace scenes {

using platform::GameObject;

GameObject& ExtraWidgets::Canvas(const std::string& name, int sortOrder) {
    GameObject& o = GameObject::Create(name);
    o.SetLayer(Layers::UI);
    auto& canvas = o.AddComponent<platform::Canvas>();
    // Widget sizes are in units of this 1280 by 720 reference, not in screen pixels.
    canvas.referenceResolution = {1280, 720};
    canvas.sortOrder = sortOrder;
    return o;
}

// `anchor` is a fraction of the parent: {0.5, 0.5} is its middle.
GameObject& ExtraWidgets::Fixed(GameObject& parent, const std::string& name, platform::Vector2 anchor,
                                platform::Vector2 size, platform::Vector2 position) {
    GameObject& o = GameObject::Create(name, &parent.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetFixed(anchor, size, position);
    return o;
}

platform::Image& ExtraWidgets::FullScreen(GameObject& parent, const std::string& name) {
    GameObject& o = GameObject::Create(name, &parent.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetStretch();
    auto& image = o.AddComponent<platform::Image>();
    image.raycastTarget = false;
    return image;
}

platform::Text& ExtraWidgets::Caption(GameObject& parent, const std::string& text, int size) {
    // Named after its parent, so "PickupButton" gets "PickupButtonText". It stretches over the
    // parent, which centres the text there.
    GameObject& o = GameObject::Create(parent.name() + "Text", &parent.transform());
    o.SetLayer(Layers::UI);
    o.AddComponent<platform::RectTransform>().SetStretch();
    auto& t = o.AddComponent<platform::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = {0.92f, 0.88f, 0.8f, 1};
    t.alignment = platform::TextAnchor::MiddleCenter;
    // Lets presses through to the parent; otherwise the caption would cover the touch button it
    // labels.
    t.raycastTarget = false;
    return t;
}

GameObject& ExtraWidgets::Prompt(GameObject& parent, const std::string& name, platform::Vector2 anchor,
                                 platform::Vector2 size, const std::string& text) {
    GameObject& o = Fixed(parent, name, anchor, size);
    auto& image = o.AddComponent<platform::Image>();
    image.color = {0, 0, 0, 0.6f};
    image.raycastTarget = false;
    Caption(o, text, 26);
    return o;
}

}  // namespace scenes
