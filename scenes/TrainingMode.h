#pragma once

#include "platform/core/Behaviour.h"

namespace hunter {
class Crone_AI;
}
namespace platform {
class Image;
}

namespace scenes {

// The house as a lesson: Crone always walks it, and when she strikes the screen only flashes white (or, with
// "reduce flashing" chosen, fades white and back) and she goes back to her round; no day is lost. The main menu's
// training choice is stored under `KEY`.
class TrainingMode : public platform::Behaviour {
public:
    static constexpr const char* KEY = "TrainingMode";
    // Chosen when the stored value is exactly 1.
    static bool Stored();
    // The menu's choice: training or the game itself.
    static void Choose(bool training);

    hunter::Crone_AI* crone = nullptr;
    platform::Image* flash = nullptr;  // full screen, white
    float flashSeconds = 0.6f;

protected:
    void Start() override;
    void Update() override;

private:
    int capturesSeen_ = 0;
    float flashLeft_ = 0;
};

}  // namespace scenes
