#pragma once

#include <array>

#include "platform/core/Vector3.h"

namespace menus {

// Where the player wants the on-screen controls and how they behave, as the settings store keeps it. Until the
// player moves a control, each screen shape gets its own default: phones (and the 16:9 window) the layout the
// game always had, tablets a tighter block that a thumb on a larger screen can still reach. Positions are kept
// for the right hand; the left-handed mirror is applied when a control is placed.
class TouchLayout {
public:
    enum class Control { Joystick, Crouch, Drop, Pickup, Use, Door, Hide };
    static constexpr int kControls = 7;
    enum class Form { Phone, Tablet };

    struct Slot {
        platform::Vector2 anchor;    // a corner of the screen
        platform::Vector2 position;  // of the centre from that corner, canvas units
        platform::Vector2 size;
    };

    static constexpr float kMinSize = 60;
    static constexpr float kMaxSize = 240;
    static constexpr float kMinGyroSensitivity = 0.1f;
    static constexpr float kMaxGyroSensitivity = 3;

    // Closer to square than 1.6 : 1 is a tablet.
    static Form FormOf(platform::Vector2 screen);
    static const Slot& Default(Form form, Control control);
    static const char* Name(Control control);

    // The stored choices; anything missing or out of range falls back to its default.
    static TouchLayout Load();
    // Writes every key; saving the store is the caller's.
    void Store() const;

    // The control on a canvas of `canvasSize` units: kept whole on it, and mirrored for the left hand.
    Slot Placed(Control control, platform::Vector2 canvasSize) const;
    // Puts the control's centre at `centre` as the player sees it (mirrored, if left-handed), kept on the
    // canvas and held from the corner nearest to it, so that it keeps its place on other screen shapes.
    void Move(Control control, platform::Vector2 centre, platform::Vector2 canvasSize);
    void Resize(Control control, float size, platform::Vector2 canvasSize);
    // Back to each form's default places and sizes; the mirror and the other choices stay.
    void Reset() { moved = false; }

    // False: every control stands at its form's default.
    bool moved = false;
    std::array<Slot, kControls> slots{};  // the right hand's, used once moved
    bool leftHanded = false;
    bool growUnderThumb = false;
    bool gyroLook = false;
    float gyroSensitivity = 1;

private:
    const Slot& Current(Control control, platform::Vector2 canvasSize) const;
    // The slot's centre from the canvas's lower left corner, before mirroring.
    static platform::Vector2 Centre(const Slot& slot, platform::Vector2 canvasSize);
    static platform::Vector2 KeepOn(platform::Vector2 centre, platform::Vector2 size, platform::Vector2 canvasSize);
    void StartMoving(platform::Vector2 canvasSize);
};

}  // namespace menus
