#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class InputField;
}

namespace menus {

// The main menu's seed field and the start that keeps what was typed.
class SeedInputManager : public platform::Behaviour {
public:
    static constexpr const char* SEED_KEY = "SavedRandomSeed";

    platform::InputField* seedInputField = nullptr;  // required

    void OnStartGameButton();

protected:
    void Start() override;
};

}  // namespace menus
