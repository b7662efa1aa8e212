#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "menus/Words.h"
#include "platform/core/Behaviour.h"
#include "player/Controls.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace menus {

// The settings page of the key bindings: each action's button shows its key; pressing one waits for the next
// key and binds it unless another action has it, saying why not. Escape while waiting keeps the old key (in
// the pause it also closes the panel, which ends the wait). "Restore defaults" puts every action back on its
// own key.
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
    void Show();
    std::optional<player::Action> waiting_;
    std::uint64_t waitingSince_ = 0;
    Words message_;
};

}  // namespace menus
