#include "menus/KeyBindingsPage.h"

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
    message_ = {"按下新按键，Esc 取消", "Press the new key; Esc cancels"};
    Show();
}

void KeyBindingsPage::RestoreDefaults() {
    StopWaiting();
    Controls::RestoreDefaults();
    message_ = {"已恢复默认按键", "Default keys restored"};
    Show();
}

void KeyBindingsPage::Update() {
    if (waiting_ && platform::Time::frameCount() != waitingSince_) {
        if (const std::optional<platform::Key> key = platform::Input::GetAnyKeyDown()) {
            const Action action = *waiting_;
            StopWaiting();
            message_ = {};
            // Escape is the pause key's own: for any other action it cancels.
            if (*key != platform::Key::Escape || action == Action::Pause)
                if (auto refusal = Controls::Rebind(action, *key)) message_ = {refusal->chinese, refusal->english};
        }
    }
    Show();
}

void KeyBindingsPage::Show() {
    const Words waitingWords{"按下新按键…", "Press a key…"};
    for (std::size_t i = 0; i < bindLabels.size() && i < static_cast<std::size_t>(Controls::kActionCount); ++i) {
        platform::Text* label = bindLabels[i];
        if (!platform::Alive(label)) continue;
        const auto a = static_cast<Action>(i);
        std::string shown =
            waiting_ == a ? GameLanguage::Pick(waitingWords) : platform::Keyboard::KeyName(Controls::BoundKey(a));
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
