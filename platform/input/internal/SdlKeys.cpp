/*
 * Translates SDL's numbers for keys and pad buttons into the game's own enums. Keys pass straight
 * through to the shared scancode table, since both sides use the same numbering, while pad buttons
 * are matched one by one. Either way, an input without a counterpart comes back as an empty
 * optional.
 */
#include "platform/input/internal/SdlKeys.h"

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_scancode.h>

namespace platform {

// Our table of places is SDL's numbering; a stored binding relies on it.
static_assert(SDL_SCANCODE_A == 4 && SDL_SCANCODE_Z == 29 && SDL_SCANCODE_1 == 30 && SDL_SCANCODE_0 == 39);
// Spot checks at compile time: a differing SDL header stops the build instead of shifting keys
// silently.
static_assert(SDL_SCANCODE_SPACE == 44 && SDL_SCANCODE_ESCAPE == 41 && SDL_SCANCODE_RETURN == 40);
static_assert(SDL_SCANCODE_UP == 82 && SDL_SCANCODE_LEFT == 80 && SDL_SCANCODE_LSHIFT == 225);

std::optional<Key> KeyFromSdlScancode(int scancode) {
    // The keypad's Enter has its own scancode, so it is folded into Return before the table is
    // asked.
    if (scancode == SDL_SCANCODE_KP_ENTER) return Key::Return;
    return KeyFromScancode(scancode);
}

std::optional<PadButton> PadButtonFromSdl(int button) {
    // Buttons not listed, such as the guide button, fall to the default and give no value.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
        default: return std::nullopt;
    }
}

}  // namespace platform
