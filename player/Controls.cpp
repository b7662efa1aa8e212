/*
 * Ties each action to a key, a pad button and a mouse button, taking the player's choice from the
 * stored settings and the defaults from kActions. The Bound functions check what is stored at each
 * read, and the Rebind functions refuse a reserved or taken control before they write. Apply then
 * tells the input which real controls stand for an action's GameKey, the key that behaviours go on
 * reading. Bindings are not cached here, so a stored change counts from the next read.
 */
#include "player/Controls.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/StoredSettings.h"
#include "platform/input/Keyboard.h"

namespace player {

namespace {

using platform::Key;
using platform::PadButton;

// storeName forms part of the stored settings' keys, so changing one would cut players off from
// the binding they saved under it. An empty pad marks a walking action.
struct ActionInfo {
    const char* storeName;
    Key key;
    std::optional<PadButton> pad;
    const char* chinese;
    const char* english;
};

// Rows must follow the order of Action, because Info indexes them by the enum's value. The array's
// size comes from kActionCount, so a forgotten row would still compile and leave null names at the
// end.
constexpr std::array<ActionInfo, Controls::kActionCount> kActions = {{
    {"WalkForward", Key::W, std::nullopt, "前进", "Walk forward"},
    {"WalkBack", Key::S, std::nullopt, "后退", "Walk back"},
    {"WalkLeft", Key::A, std::nullopt, "向左", "Walk left"},
    {"WalkRight", Key::D, std::nullopt, "向右", "Walk right"},
    {"Crouch", Key::C, PadButton::B, "蹲下", "Crouch"},
    {"Use", Key::E, PadButton::A, "使用 / 拾取", "Use / pick up"},
    {"Drop", Key::Space, PadButton::X, "丢弃", "Drop"},
    {"Hide", Key::R, PadButton::Y, "躲到床下", "Hide under bed"},
    {"Release", Key::F, PadButton::RightShoulder, "挣脱（按住）", "Break free (hold)"},
    {"Pause", Key::Escape, PadButton::Start, "暂停", "Pause"},
}};

// Keys the game reads for themselves: the arrows walk and work the menus, Return presses a menu's button,
// F11 switches full screen.
constexpr std::array<Key, 6> kReserved = {Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow, Key::Return,
                                          Key::F11};

// The menus read these pad buttons while the game is paused: pausing on one would also work the pause panel.
constexpr std::array<PadButton, 6> kMenuPadButtons = {PadButton::A, PadButton::B, PadButton::DpadUp,
                                                      PadButton::DpadDown, PadButton::DpadLeft, PadButton::DpadRight};

// The left button clicks the menus and swings the sword in the yard.
constexpr int kMenuMouseButton = 0;

const ActionInfo& Info(Action a) { return kActions[static_cast<std::size_t>(a)]; }

// Judged only by the missing default pad button. Giving a walking action one in kActions would
// also open it to pad and mouse binding.
bool Walks(Action a) { return !Info(a).pad; }

// The whole stored names, made once: the bindings are read on every frame.
struct StoreNames {
    std::string key, pad, mouse;
};
// The table is built on the first call and kept for the run, so the returned reference stays
// valid. For Action::Use the names are KeyBinding.Use, PadBinding.Use and MouseBinding.Use.
const StoreNames& Stored(Action a) {
    static const std::array<StoreNames, Controls::kActionCount> names = [] {
        std::array<StoreNames, Controls::kActionCount> n;
        for (std::size_t i = 0; i < n.size(); ++i) {
            const std::string name = kActions[i].storeName;
            n[i] = {"KeyBinding." + name, "PadBinding." + name, "MouseBinding." + name};
        }
        return n;
    }();
    return names[static_cast<std::size_t>(a)];
}

// The left button is left out on purpose of the menus, so a stored "Left" counts as unusable.
// "None" gives an empty result too, which is why BoundMouseButton deals with it first.
std::optional<int> MouseButtonFromName(std::string_view name) {
    if (name == "Right") return 1;
    if (name == "Middle") return 2;
    return std::nullopt;
}

// For buttons 1 and 2 this must stay the inverse of MouseButtonFromName, or a saved binding would
// not read back.
const char* MouseButtonStoreName(int button) { return button == 1 ? "Right" : button == 2 ? "Middle" : "None"; }

// Readers check their value on every frame: the warning is written once a run.
void Unusable(std::string_view key, std::string_view why) {
    platform::Log::WarningOnce("Settings: \"" + std::string(key) + "\" " + std::string(why) + "; using its default");
}

}  // namespace

Key Controls::GameKey(Action action) { return Info(action).key; }
std::optional<PadButton> Controls::PadButtonFor(Action action) { return Info(action).pad; }
std::string Controls::StoreKey(Action action) { return Stored(action).key; }
std::string Controls::PadStoreKey(Action action) { return Stored(action).pad; }
std::string Controls::MouseStoreKey(Action action) { return Stored(action).mouse; }
std::string_view Controls::ActionName(Action action, bool english) {
    return english ? Info(action).english : Info(action).chinese;
}

// Returns a usable key whatever is stored: with no entry, a reserved key or an unknown scancode,
// the action falls back to its GameKey. None of the defaults in kActions is reserved, so the
// fallback needs no check of its own. The stored entry is left as it is.
Key Controls::BoundKey(Action action) {
    const std::string& store = Stored(action).key;
    if (!platform::StoredSettings::HasKey(store)) return GameKey(action);
    const int scancode = platform::StoredSettings::GetInt(store, INT_MIN);
    const std::optional<Key> key = platform::KeyFromScancode(scancode);
    // An empty key equals none of the reserved ones, so it passes this loop and is caught by the
    // test after it.
    for (Key reserved : kReserved)
        if (key == reserved) {
            Unusable(store, "names a key the game keeps for itself");
            return GameKey(action);
        }
    if (!key) {
        Unusable(store, "is no key the game knows");
        return GameKey(action);
    }
    return *key;
}

// For an action that does not walk the result is never empty, since each fallback is the button
// from kActions. PromptName relies on this when it dereferences the result. Walking actions give
// an empty result whatever is stored.
std::optional<PadButton> Controls::BoundPadButton(Action action) {
    const std::string& store = Stored(action).pad;
    if (Walks(action) || !platform::StoredSettings::HasKey(store)) return PadButtonFor(action);
    const std::optional<PadButton> button = platform::PadButtonFromName(platform::StoredSettings::GetString(store));
    if (!button) {
        Unusable(store, "is no pad button");
        return PadButtonFor(action);
    }
    // RebindPad refuses these buttons as well, but the stored text may have come from elsewhere,
    // such as a hand-edited file.
    if (action == Action::Pause &&
        std::find(kMenuPadButtons.begin(), kMenuPadButtons.end(), *button) != kMenuPadButtons.end()) {
        Unusable(store, "names a button the menus keep for themselves");
        return PadButtonFor(action);
    }
    return button;
}

std::optional<int> Controls::BoundMouseButton(Action action) {
    const std::string& store = Stored(action).mouse;
    if (Walks(action) || action == Action::Pause || !platform::StoredSettings::HasKey(store)) return std::nullopt;
    const std::string name = platform::StoredSettings::GetString(store);
    // "None" is a valid choice that RestoreDefaults writes, so it must return before the check
    // that warns.
    if (name == "None") return std::nullopt;
    const std::optional<int> button = MouseButtonFromName(name);
    if (!button) Unusable(store, "is no mouse button the game binds");
    return button;
}

std::string Controls::MouseButtonName(int button, bool english) {
    if (english) return "Mouse " + std::to_string(button + 1);
    return button == 0 ? "左键" : button == 1 ? "右键" : "中键";
}

// Stores the key only if it is neither reserved nor in use by another action. The comparison is
// with BoundKey, so defaults count as taken too: with nothing stored, Crouch cannot move to E
// because Use holds it. Swapping two keys therefore takes a spare third key in between. Choosing
// the action's present key again is allowed.
std::optional<Controls::Refusal> Controls::Rebind(Action action, Key key) {
    const std::string name = platform::Keyboard::KeyName(key);
    for (Key reserved : kReserved)
        if (key == reserved) return Refusal{"「" + name + "」键不能绑定", "The " + name + " key cannot be bound"};
    for (int i = 0; i < kActionCount; ++i) {
        const auto other = static_cast<Action>(i);
        if (other == action || BoundKey(other) != key) continue;
        return Refusal{"「" + name + "」已用于“" + std::string(ActionName(other, false)) + "”",
                       name + " is already used for " + std::string(ActionName(other, true))};
    }
    // Stored as a scancode, the form BoundKey reads back.
    platform::StoredSettings::SetInt(StoreKey(action), platform::KeyScancode(key));
    platform::StoredSettings::Save();
    return std::nullopt;
}

// Walking actions are turned away first, as BoundPadButton would ignore a pad button stored for
// them. The Pause rule has to match the one in BoundPadButton; otherwise a button could be
// accepted here and then replaced by the default on reading.
std::optional<Controls::Refusal> Controls::RebindPad(Action action, PadButton button) {
    const std::string name(platform::PadButtonName(button));
    if (Walks(action)) return Refusal{"行走用左摇杆", "Walking is on the left stick"};
    if (action == Action::Pause &&
        std::find(kMenuPadButtons.begin(), kMenuPadButtons.end(), button) != kMenuPadButtons.end())
        return Refusal{"「" + name + "」键用于菜单，不能用来暂停", name + " works the menus and cannot pause"};
    for (int i = 0; i < kActionCount; ++i) {
        const auto other = static_cast<Action>(i);
        // Walking actions hold an empty value, which differs from any button and so never blocks
        // the choice.
        if (other == action || BoundPadButton(other) != button) continue;
        return Refusal{"「" + name + "」已用于“" + std::string(ActionName(other, false)) + "”",
                       name + " is already used for " + std::string(ActionName(other, true))};
    }
    platform::StoredSettings::SetString(PadStoreKey(action), name);
    platform::StoredSettings::Save();
    return std::nullopt;
}

// After the range and menu checks only buttons 1 and 2 are left, the two that MouseButtonStoreName
// can name. Walking and Pause are refused because BoundMouseButton gives nothing for them,
// whatever is stored.
std::optional<Controls::Refusal> Controls::RebindMouse(Action action, int button) {
    if (button < 0 || button > 2) return Refusal{"没有这个鼠标键", "No such mouse button"};
    const std::string zh = MouseButtonName(button, false), en = MouseButtonName(button, true);
    if (button == kMenuMouseButton) return Refusal{zh + "用于点击菜单和挥剑", en + " clicks the menus and swings the sword"};
    if (Walks(action) || action == Action::Pause)
        return Refusal{"“" + std::string(ActionName(action, false)) + "”不能用鼠标键",
                       std::string(ActionName(action, true)) + " cannot be on a mouse button"};
    for (int i = 0; i < kActionCount; ++i) {
        const auto other = static_cast<Action>(i);
        if (other == action || BoundMouseButton(other) != button) continue;
        return Refusal{zh + "已用于“" + std::string(ActionName(other, false)) + "”",
                       en + " is already used for " + std::string(ActionName(other, true))};
    }
    platform::StoredSettings::SetString(MouseStoreKey(action), MouseButtonStoreName(button));
    platform::StoredSettings::Save();
    return std::nullopt;
}

// Writes the defaults out instead of deleting the entries, so HasKey is true for them afterwards,
// and a later change to kActions would not reach a player who has restored. Look and rumble
// settings are not touched.
void Controls::RestoreDefaults() {
    for (int i = 0; i < kActionCount; ++i) {
        const auto a = static_cast<Action>(i);
        platform::StoredSettings::SetInt(StoreKey(a), platform::KeyScancode(GameKey(a)));
        // A walking action has no pad button, so the dereference below would be undefined for it.
        if (Walks(a)) continue;
        platform::StoredSettings::SetString(PadStoreKey(a), platform::PadButtonName(*PadButtonFor(a)));
        platform::StoredSettings::SetString(MouseStoreKey(a), "None");
    }
    platform::StoredSettings::Save();
}

void Controls::Apply(bool padActs) {
    for (int i = 0; i < kActionCount; ++i) {
        const auto a = static_cast<Action>(i);
        std::optional<PadButton> pad = BoundPadButton(a);
        // Pause keeps its pad button, so the pad can still reach that action during a pause. Keys
        // and mouse buttons are passed on unchanged either way.
        if (!padActs && a != Action::Pause) pad.reset();
        platform::Input::Rebind(GameKey(a), BoundKey(a), pad, BoundMouseButton(a));
    }
}

std::string Controls::PromptName(Action action) {
    // Walking actions show their key even while the pad is in use, as they have no button to name.
    // That test also makes the dereference valid.
    if (platform::Input::padInUse() && !Walks(action)) return std::string(platform::PadButtonName(*BoundPadButton(action)));
    return platform::Keyboard::KeyName(BoundKey(action));
}

bool Controls::ReadSwitch(const char* key, bool fallback) {
    if (!platform::StoredSettings::HasKey(key)) return fallback;
    // INT_MIN is neither 0 nor 1, so a read that falls back to it ends in the warning below.
    const int v = platform::StoredSettings::GetInt(key, INT_MIN);
    if (v == 0 || v == 1) return v == 1;
    Unusable(key, "is neither 0 nor 1");
    return fallback;
}

float Controls::ReadFloat(const char* key, float fallback, float min, float max) {
    if (!platform::StoredSettings::HasKey(key)) return fallback;
    // NAN marks a failed float read, as no accepted value can equal it. The whole-number read is
    // then tried, with INT_MIN as its own mark of failure: a look speed stored as the integer 150
    // becomes 150.0.
    float v = platform::StoredSettings::GetFloat(key, NAN);
    // A hand-edited file may hold a whole number.
    if (std::isnan(v) && platform::StoredSettings::GetInt(key, INT_MIN) != INT_MIN)
        v = static_cast<float>(platform::StoredSettings::GetInt(key, 0));
    // Both limits are allowed: look speeds of 30 and 400 pass, while 29 gives the default of 150.
    // An out-of-range value is replaced, not clamped to the nearer limit.
    if (std::isfinite(v) && v >= min && v <= max) return v;
    Unusable(key, "is out of range");
    return fallback;
}

bool Controls::InvertMouseY() { return ReadSwitch(kInvertMouseYKey, false); }
bool Controls::PadInvertY() { return ReadSwitch(kPadInvertYKey, false); }
float Controls::PadLookSpeed() {
    return ReadFloat(kPadLookSpeedKey, kDefaultPadLookSpeed, kMinPadLookSpeed, kMaxPadLookSpeed);
}
bool Controls::RumbleEnabled() { return ReadSwitch(kRumbleKey, true); }

}  // namespace player
