#include "menus/KeyBindingsPage.h"

#include <string>

#include "menus/GameLanguage.h"
#include "menus/MenuNavigation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/input/Keyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace menus {

using player::Action;
using player::Controls;

void KeyBindingsPage::Start() {
    if (!navigation) navigation = gameObject().GetComponent<MenuNavigation>();
    for (std::size_t i = 0; i < bindButtons.size() && i < static_cast<std::size_t>(Controls::kActionCount); ++i)
        if (bindButtons[i])
            bindButtons[i]->onClick.Subscribe(this, [this, i] { BeginRebind(static_cast<Action>(i)); });
    if (restoreButton) restoreButton->onClick.Subscribe(this, [this] { RestoreDefaults(); });
    Show();
}

void KeyBindingsPage::OnEnable() {
    StopWaiting();
    message_ = {};
    Show();
}

void KeyBindingsPage::OnDisable() { StopWaiting(); }

void KeyBindingsPage::StopWaiting() {
    waiting_.reset();
    if (platform::Alive(navigation)) navigation->SetEnabled(true);
}

void KeyBindingsPage::BeginRebind(Action action) {
    waiting_ = action;
    // The key or click that chose the button is not the new binding.
    waitingSince_ = platform::Time::frameCount();
    if (platform::Alive(navigation)) navigation->SetEnabled(false);
    message_ = {"按下新按键或按钮，Esc / Start 取消", "Press the new key or button; Esc or Start cancels"};
    Show();
}

void KeyBindingsPage::RestoreDefaults() {
    StopWaiting();
    Controls::RestoreDefaults();
    message_ = {"已恢复默认按键和按钮", "Default keys and buttons restored"};
    Show();
}

void KeyBindingsPage::Update() {
    if (waiting_ && platform::Time::frameCount() != waitingSince_) TakeBinding();
    Show();
}

// The first key, pad button or mouse button pressed binds on its own device.
void KeyBindingsPage::TakeBinding() {
    const Action action = *waiting_;
    std::optional<Controls::Refusal> refusal;
    if (const std::optional<platform::Key> key = platform::Input::GetAnyKeyDown()) {
        // Escape is the pause key's own: for any other action it cancels.
        if (*key != platform::Key::Escape || action == Action::Pause) refusal = Controls::Rebind(action, *key);
    } else if (const std::optional<platform::PadButton> pad = platform::Input::GetAnyPadButtonDown()) {
        // Start cancels as Escape does, unless it is what the pause is to be on.
        if (*pad != platform::PadButton::Start || action == Action::Pause) refusal = Controls::RebindPad(action, *pad);
    } else if (const std::optional<int> mouse = platform::Input::GetAnyMouseButtonDown()) {
        refusal = Controls::RebindMouse(action, *mouse);
    } else {
        return;
    }
    StopWaiting();
    message_ = refusal ? Words{refusal->chinese, refusal->english} : Words{};
}

// What each action is on, for the device the player holds: the pad's buttons while the pad is in use, else
// the key and any mouse button.
std::string KeyBindingsPage::BindingName(Action action) {
    const bool english = GameLanguage::Current() == Language::English;
    if (platform::Input::padInUse()) {
        const std::optional<platform::PadButton> pad = Controls::BoundPadButton(action);
        return pad ? std::string(platform::PadButtonName(*pad)) : english ? "Left stick" : "左摇杆";
    }
    std::string name = platform::Keyboard::KeyName(Controls::BoundKey(action));
    // "M3" rather than "Mouse 3": beside the widest key name it still fits the button.
    if (const std::optional<int> mouse = Controls::BoundMouseButton(action))
        name += " / " + (english ? "M" + std::to_string(*mouse + 1) : Controls::MouseButtonName(*mouse, false));
    return name;
}

void KeyBindingsPage::Show() {
    const Words waitingWords{"按下新按键…", "Press a key…"};
    for (std::size_t i = 0; i < bindLabels.size() && i < static_cast<std::size_t>(Controls::kActionCount); ++i) {
        platform::Text* label = bindLabels[i];
        if (!platform::Alive(label)) continue;
        const auto a = static_cast<Action>(i);
        std::string shown = waiting_ == a ? GameLanguage::Pick(waitingWords) : BindingName(a);
        if (label->text != shown) label->text = std::move(shown);
    }
    if (platform::Alive(messageText) && messageText->text != GameLanguage::Pick(message_))
        messageText->text = GameLanguage::Pick(message_);
}

void KeyBindingsPage::OnDestroy() {
    for (platform::Button* b : bindButtons)
        if (b) b->onClick.Unsubscribe(this);
    if (restoreButton) restoreButton->onClick.Unsubscribe(this);
}

}  // namespace menus
