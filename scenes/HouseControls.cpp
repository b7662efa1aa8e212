/*
 * Ties the player's controls into a scene that already has its prompts. It adds the bindings
 * object, then finds prompts through the components that own them and passes each to Name, which
 * attaches the translated words and the key display. Owners or prompts that are absent are passed
 * over. Last it builds the captions canvas, where each line is a text with a dark box of its own,
 * and hands both to the components that run them.
 */
#include "scenes/HouseControls.h"

#include <string>

#include "items/ItemPickupSystem.h"
#include "items/UseDoor.h"
#include "items/UseObject.h"
#include "menus/CaptionBacking.h"
#include "menus/Captions.h"
#include "menus/GameLanguage.h"
#include "menus/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/BearTrapManager.h"
#include "player/ControlBindings.h"
#include "player/ControlPrompt.h"
#include "player/HideUnderBedTrigger.h"
#include "scenes/Layers.h"

namespace scenes {

namespace {

// The prompt's words in the chosen language, with the bound key or pad button where "{key}" stands.
void Name(platform::GameObject* prompt, player::Action action, const menus::Words& words) {
    // A null prompt is accepted here, so callers holding a GameObject pointer need no check of
    // their own.
    if (!prompt) return;
    auto* text = prompt->GetComponentInChildren<platform::Text>(true);
    // Several beds share one hide button.
    if (!text || text->gameObject().GetComponent<player::ControlPrompt>()) return;
    auto& localized = text->gameObject().AddComponent<menus::LocalizedText>();
    localized.text = text;
    localized.words = words;
    // This component also marks the text as done: a second call for the same button finds it and
    // returns before adding anything twice.
    auto& shown = text->gameObject().AddComponent<player::ControlPrompt>();
    shown.text = text;
    shown.action = action;
    shown.format = menus::GameLanguage::Pick(words);
}

}  // namespace

platform::GameObject& AddHouseControls(platform::Scene& scene, platform::Transform* eye) {
    scene.CreateObject("ControlBindings").AddComponent<player::ControlBindings>();

    if (auto* items = scene.FindObjectOfType<items::ItemPickupSystem>(true)) {
        Name(items->pcPickupButton, player::Action::Use, {"[{key}] 拾取", "[{key}] Pick up"});
        Name(items->pcDropIcon, player::Action::Drop, {"[{key}] 丢弃", "[{key}] Drop"});
    }
    // Here the icon is a component, so it must be checked before its gameObject() is asked for.
    if (auto* use = scene.FindObjectOfType<items::UseObject>(true); use && use->pcInteractIcon)
        Name(&use->pcInteractIcon->gameObject(), player::Action::Use, {"[{key}] 使用", "[{key}] Use"});
    if (auto* door = scene.FindObjectOfType<items::UseDoor>(true); door && door->pcInteractIcon)
        Name(&door->pcInteractIcon->gameObject(), player::Action::Use, {"[{key}] 开门", "[{key}] Open"});
    // Both languages get the bare key, with no verb beside it.
    for (auto* bed : scene.FindObjectsOfType<player::HideUnderBedTrigger>(true))
        if (bed->hideButton) Name(&bed->hideButton->gameObject(), player::Action::Hide, {"[{key}]", "[{key}]"});
    if (auto* traps = scene.FindObjectOfType<player::BearTrapManager>(true); traps && traps->releaseButton)
        Name(&traps->releaseButton->gameObject(), player::Action::Release, {"[{key}] 按住挣脱", "[{key}] Hold to break free"});

    auto& canvasObject = scene.CreateObject("CaptionsCanvas");
    canvasObject.SetLayer(Layers::UI);
    auto& canvas = canvasObject.AddComponent<platform::Canvas>();
    canvas.sortOrder = 21;  // over the noise marks, under the prompts and the day's screens
    canvas.referenceResolution = {1280, 720};
    auto& captions = canvasObject.AddComponent<menus::Captions>();
    captions.listener = eye;
    // From the top down, well above the prompts in the lower middle of the screen.
    for (int i = 0; i < kCaptionLines; ++i) {
        // A dark box under the words keeps them readable over a lamp: near white on at most a fifth of what
        // lies behind is better than 4.5 to 1.
        auto& backing = scene.CreateObject("Caption " + std::to_string(i) + " Backing", &canvasObject.transform());
        backing.SetLayer(Layers::UI);
        backing.AddComponent<platform::RectTransform>();
        auto& box = backing.AddComponent<platform::Image>();
        // Over pure white, alpha 0.8 leaves 0.2 + 0.8 * 0.02 = 0.216 in red and green.
        box.color = {0.02f, 0.02f, 0.03f, 0.8f};
        // Neither the box nor the words take pointer hits, so a caption does not block a button.
        box.raycastTarget = false;
        box.SetEnabled(false);
        auto& line = scene.CreateObject("Caption " + std::to_string(i), &canvasObject.transform());
        line.SetLayer(Layers::UI);
        // Centres fall at 0.9, 0.825, 0.75 and 0.675. A step is 0.075 * 720 = 54 units against a
        // height of 50, so neighbouring lines keep 4 units between them; raise the height past 54
        // and they overlap.
        line.AddComponent<platform::RectTransform>().SetFixed({0.5f, kCaptionTop - kCaptionStep * static_cast<float>(i)},
                                                              {900, kCaptionHeight});
        auto& text = line.AddComponent<platform::Text>();
        text.color = {0.95f, 0.92f, 0.85f, 1};
        text.alignment = platform::TextAnchor::MiddleCenter;
        text.raycastTarget = false;
        // Filled in loop order, so the first entry is the top line.
        captions.lines.push_back(&text);
        // Added last because it needs the text, which is made after the box.
        auto& fit = backing.AddComponent<menus::CaptionBacking>();
        fit.line = &text;
        fit.box = &box;
    }
    return canvasObject;
}

}  // namespace scenes
