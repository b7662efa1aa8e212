/*
 * Turns SDL's controller events into calls on Input and sends rumble the other way. HandleEvent
 * opens and closes pads as they come and go, keeping them in one list that Rumble and openCount
 * also use. Input is not told which pad an event came from, so all open pads act as one.
 */
#include "platform/input/internal/SdlGamepads.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/input/internal/SdlKeys.h"

namespace platform {

namespace {

// Created at the first call and shared by the whole process.
std::vector<SDL_GameController*>& Open() {
    static std::vector<SDL_GameController*> pads;
    return pads;
}

// SDL's sticks run from -32768 to 32767 with down positive; ours are [-1, 1] with up positive.
float StickValue(int axis, Sint16 raw) {
    // The negative side reaches one step further: -32768 / 32767 is slightly below -1 and is cut
    // to -1.
    const float v = std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
    return axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY ? -v : v;
}

// A trigger counts as pressed past half its travel.
constexpr Sint16 kTriggerPressed = 16384;

}  // namespace

// Returns true for every controller event type listed here, even when nothing came of it, and
// false for others so the caller can handle them.
bool SdlGamepads::HandleEvent(const SDL_Event& e, Input& input) {
    auto& pads = Open();
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // SDL also announces the pads already plugged in when its controller support starts.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                Log::Warning(std::string("a gamepad could not be opened: ") + SDL_GetError());
                return true;
            }
            // Opening a pad that is already open returns the same pointer, so a repeated
            // announcement must not list it twice.
            if (std::find(pads.begin(), pads.end(), pad) == pads.end()) {
                pads.push_back(pad);
                const char* name = SDL_GameControllerName(pad);
                Log::Info(std::string("gamepad connected: ") + (name ? name : "unnamed"));
            }
            input.SetPadConnected(true);
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            // On removal the event carries an instance id, while on arrival it carries a device
            // index; the two are not interchangeable. A pad that was never opened gives null here.
            SDL_GameController* pad = SDL_GameControllerFromInstanceID(e.cdevice.which);
            auto it = std::find(pads.begin(), pads.end(), pad);
            if (pad && it != pads.end()) {
                pads.erase(it);
                SDL_GameControllerClose(pad);
                Log::Info("gamepad disconnected");
            }
            // Still connected while another pad remains in the list.
            input.SetPadConnected(!pads.empty());
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            // A pad button is the pad's own, never a key: the menus read the pad themselves, and a button the
            // player rebinds does nothing else besides.
            if (auto button = PadButtonFromSdl(e.cbutton.button)) input.SetPadButton(*button, down);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int axis = e.caxis.axis;
            if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                const PadButton b =
                    axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? PadButton::LeftTrigger : PadButton::RightTrigger;
                // Sent on every movement of the trigger, so falling back below the threshold is
                // what releases the button.
                input.SetPadButton(b, e.caxis.value >= kTriggerPressed);
                return true;
            }
            // In the order of SDL's own axis numbers, 0 to 3, so the axis serves as the index.
            static constexpr PadAxis kAxes[] = {PadAxis::LeftX, PadAxis::LeftY, PadAxis::RightX, PadAxis::RightY};
            if (axis >= 0 && axis < 4) input.SetPadAxis(kAxes[axis], StickValue(axis, e.caxis.value));
            return true;
        }
        default: return false;
    }
}

void SdlGamepads::Rumble(float low, float high, std::uint32_t milliseconds) {
    // Full strength is 65535; 0.5 gives 32767, as the fraction is dropped.
    auto motor = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f); };
    for (SDL_GameController* pad : Open()) SDL_GameControllerRumble(pad, motor(low), motor(high), milliseconds);
}

int SdlGamepads::openCount() { return static_cast<int>(Open().size()); }

}  // namespace platform
