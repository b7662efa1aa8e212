#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "menus/Words.h"
#include "platform/core/Behaviour.h"
#include "player/Controls.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace menus {

// The settings page of the bindings: each action's button shows its key (and mouse button), or its pad
// button while the pad is in use; pressing one waits for the next key, pad button or mouse button and binds
// it on that device unless another action has it, saying why not. Escape or Start while waiting keeps the old
// binding (in the pause Escape also closes the panel, which ends the wait). "Restore defaults" puts every
// action back on its own key and button.
class KeyBindingsPage : public platform::Behaviour {
public:
    std::vector<platform::Button*> bindButtons;  // one per action, in the actions' order
    std::vector<platform::Text*> bindLabels;     // the key each shows
    platform::Button* restoreButton = nullptr;
    platform::Text* messageText = nullptr;
    // The panel's keyboard and pad navigation, held off while a key is awaited; the object's own when unset.
    platform::Behaviour* navigation = nullptr;

    void BeginRebind(player::Action action);
    void RestoreDefaults();
    bool waitingForKey() const { return waiting_.has_value(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StopWaiting();
    void TakeBinding();
    static std::string BindingName(player::Action action);
    void Show();
    std::optional<player::Action> waiting_;
    std::uint64_t waitingSince_ = 0;
    Words message_;
};

}  // namespace menus
