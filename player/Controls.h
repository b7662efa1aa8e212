#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Key.h"
#include "platform/core/PadButton.h"

namespace player {

// What the player can bind: the walking keys, and the keys behaviours read for crouch, use, drop, hide, release
// and pause.
enum class Action { WalkForward, WalkBack, WalkLeft, WalkRight, Crouch, Use, Drop, Hide, Release, Pause, Count };

// The player's control settings in the stored settings: key bindings (each under its own key, as the key's
// place on the keyboard), inverted look and the pad's look speed, inversion and rumble. Every read checks the
// stored value; one that is no key or out of range gives the default and one warning.
class Controls {
public:
    // Why a binding was refused, in both languages.
    struct Refusal {
        std::string chinese;
        std::string english;
    };

    static constexpr int kActionCount = static_cast<int>(Action::Count);

    // The key the game's behaviours read for the action; also its binding until the player picks another.
    static platform::Key GameKey(Action action);
    // The pad's button for the action until the player picks another; the left stick walks, so the walking
    // actions have none.
    static std::optional<platform::PadButton> PadButtonFor(Action action);
    static std::string StoreKey(Action action);
    static std::string PadStoreKey(Action action);    // "PadBinding.<action>": the button's name, "A", "RB" ...
    static std::string MouseStoreKey(Action action);  // "MouseBinding.<action>": "Right", "Middle" or "None"
    static std::string_view ActionName(Action action, bool english);

    static platform::Key BoundKey(Action action);
    static std::optional<platform::PadButton> BoundPadButton(Action action);
    // None until the player binds one: 1 is the right button, 2 the middle one.
    static std::optional<int> BoundMouseButton(Action action);
    // Each stores the binding unless the key or button is taken or kept: then nothing changes and the refusal
    // says why.
    static std::optional<Refusal> Rebind(Action action, platform::Key key);
    static std::optional<Refusal> RebindPad(Action action, platform::PadButton button);
    static std::optional<Refusal> RebindMouse(Action action, int button);
    static void RestoreDefaults();
    // Hands the stored bindings to the input; the pad's buttons of the actions that move the player only with
    // `padActs` (while the game is paused the pad's buttons work the menu).
    static void Apply(bool padActs);

    // The key's name as the player's layout shows it, or the bound pad button's while the pad is in use.
    static std::string PromptName(Action action);
    // "Mouse 2" / "右键" for the right button.
    static std::string MouseButtonName(int button, bool english);

    static bool InvertMouseY();
    static bool PadInvertY();
    static float PadLookSpeed();  // degrees a second at full tilt
    static bool RumbleEnabled();

    static constexpr const char* kInvertMouseYKey = "InvertMouseY";
    static constexpr const char* kPadInvertYKey = "PadInvertY";
    static constexpr const char* kPadLookSpeedKey = "PadLookSpeed";
    static constexpr const char* kRumbleKey = "PadRumble";
    static constexpr float kDefaultPadLookSpeed = 150;
    static constexpr float kMinPadLookSpeed = 30;
    static constexpr float kMaxPadLookSpeed = 400;

    // A switch stored as 0 or 1; anything else (or another kind) gives `fallback` and one warning.
    static bool ReadSwitch(const char* key, bool fallback);
    // A float within [min, max]; anything else gives `fallback` and one warning.
    static float ReadFloat(const char* key, float fallback, float min, float max);
};

}  // namespace player
