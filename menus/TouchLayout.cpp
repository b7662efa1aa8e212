/*
 * Keeps the places, sizes and behaviour choices of the touch controls, carries them to and from
 * the settings store, and turns them into slots on a given canvas. Slots are held for the right
 * hand: Placed mirrors on the way out and Move mirrors back on the way in, so one set serves both
 * hands. While moved is false the defaults for the canvas's shape apply and the slots are ignored;
 * the first Move or Resize copies those defaults in.
 */
#include "menus/TouchLayout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/StoredSettings.h"

namespace menus {

using platform::StoredSettings;
using platform::Vector2;

namespace {

constexpr int kCount = TouchLayout::kControls;
using Slots = std::array<TouchLayout::Slot, kCount>;

// The joystick in the lower left corner, the action buttons in a block in the lower right corner (a column of
// crouch, drop, pick up and use from the bottom, the door beside drop, hiding beside crouch).
constexpr Slots kPhone{{
    {{0, 0}, {170, 170}, {150, 150}},
    {{1, 0}, {-130, 150}, {110, 110}},
    {{1, 0}, {-130, 290}, {120, 120}},
    {{1, 0}, {-130, 430}, {120, 120}},
    {{1, 0}, {-130, 570}, {120, 120}},
    {{1, 0}, {-270, 290}, {120, 120}},
    {{1, 0}, {-270, 150}, {120, 120}},
}};

// A tablet's canvas unit is nearly twice a phone's in millimetres: the same block would stand out of a
// thumb's reach. Three rows of two, nearer the corner, with use beside pick up.
constexpr Slots kTablet{{
    {{0, 0}, {130, 130}, {140, 140}},
    {{1, 0}, {-100, 100}, {90, 90}},
    {{1, 0}, {-100, 210}, {96, 96}},
    {{1, 0}, {-100, 320}, {96, 96}},
    {{1, 0}, {-210, 320}, {96, 96}},
    {{1, 0}, {-210, 210}, {96, 96}},
    {{1, 0}, {-210, 100}, {96, 96}},
}};

// Indexed by Control, so the order must follow the enum, as must the rows of both tables above.
// The names are also part of the stored keys: renaming one would lose the player's saved slot.
constexpr const char* kNames[kCount] = {"Joystick", "Crouch", "Drop", "Pickup", "Use", "Door", "Hide"};

// No screen shape puts a corner's control farther than this from its corner.
constexpr float kFarthest = 4000;

// Key(Control::Crouch, "X") gives "TouchCrouchX".
std::string Key(TouchLayout::Control control, const char* what) {
    return std::string("Touch") + TouchLayout::Name(control) + what;
}

int Index(TouchLayout::Control control) { return static_cast<int>(control); }

bool Flag(const char* key) { return StoredSettings::GetInt(key, 0) == 1; }

TouchLayout::Slot LoadSlot(TouchLayout::Control control) {
    TouchLayout::Slot slot = TouchLayout::Default(TouchLayout::Form::Phone, control);
    // Corner and position count together or not at all: the fallbacks -1 and NAN make a missing
    // key fail the test below, which returns the whole phone default.
    const int corner = StoredSettings::GetInt(Key(control, "Corner"), -1);
    const Vector2 position{StoredSettings::GetFloat(Key(control, "X"), NAN),
                           StoredSettings::GetFloat(Key(control, "Y"), NAN)};
    if (corner < 0 || corner > 3 || !position.finite() || std::abs(position.x) > kFarthest ||
        std::abs(position.y) > kFarthest)
        return slot;
    // Bit 0 is the right side and bit 1 the top, as Store writes them: corner 1 gives the anchor
    // {1, 0}, lower right.
    slot.anchor = {static_cast<float>(corner & 1), static_cast<float>(corner >> 1)};
    slot.position = position;
    const float size = StoredSettings::GetFloat(Key(control, "Size"), slot.size.x);
    // Sizes are square, so one number is stored; one that is not finite leaves the default size.
    if (std::isfinite(size)) slot.size = Vector2{1, 1} * std::clamp(size, TouchLayout::kMinSize, TouchLayout::kMaxSize);
    return slot;
}

}  // namespace

TouchLayout::Form TouchLayout::FormOf(Vector2 screen) {
    const float longer = std::max(screen.x, screen.y);
    const float shorter = std::min(screen.x, screen.y);
    // 2400 by 1080 gives 2.22, a phone; 2048 by 1536 gives 1.33, a tablet. Turning the screen does
    // not change its form, and a zero side counts as a phone without a division.
    return shorter > 0 && longer / shorter < 1.6f ? Form::Tablet : Form::Phone;
}

const TouchLayout::Slot& TouchLayout::Default(Form form, Control control) {
    return (form == Form::Tablet ? kTablet : kPhone)[Index(control)];
}

const char* TouchLayout::Name(Control control) { return kNames[Index(control)]; }

TouchLayout TouchLayout::Load() {
    TouchLayout layout;
    layout.moved = Flag("TouchLayoutMoved");
    for (int i = 0; i < kCount; ++i) layout.slots[i] = LoadSlot(static_cast<Control>(i));
    layout.leftHanded = Flag("TouchLeftHanded");
    layout.growUnderThumb = Flag("TouchGrowUnderThumb");
    layout.gyroLook = Flag("TouchGyroLook");
    const float gyro = StoredSettings::GetFloat("TouchGyroSensitivity", 1);
    // Tested first, because a clamp does not catch NaN.
    layout.gyroSensitivity = std::isfinite(gyro) ? std::clamp(gyro, kMinGyroSensitivity, kMaxGyroSensitivity) : 1;
    return layout;
}

void TouchLayout::Store() const {
    StoredSettings::SetInt("TouchLayoutMoved", moved ? 1 : 0);
    // Unmoved slots hold no choice of the player's. Slot keys from an earlier save stay in the
    // store, but the 0 just written makes Current pass over them.
    if (moved)
        for (int i = 0; i < kCount; ++i) {
            const Control control = static_cast<Control>(i);
            const Slot& slot = slots[i];
            StoredSettings::SetInt(Key(control, "Corner"),
                                   (slot.anchor.x > 0.5f ? 1 : 0) + (slot.anchor.y > 0.5f ? 2 : 0));
            StoredSettings::SetFloat(Key(control, "X"), slot.position.x);
            StoredSettings::SetFloat(Key(control, "Y"), slot.position.y);
            StoredSettings::SetFloat(Key(control, "Size"), slot.size.x);
        }
    StoredSettings::SetInt("TouchLeftHanded", leftHanded ? 1 : 0);
    StoredSettings::SetInt("TouchGrowUnderThumb", growUnderThumb ? 1 : 0);
    StoredSettings::SetInt("TouchGyroLook", gyroLook ? 1 : 0);
    StoredSettings::SetFloat("TouchGyroSensitivity", gyroSensitivity);
}

TouchLayout::Slot TouchLayout::Placed(Control control, Vector2 canvasSize) const {
    Slot slot = Current(control, canvasSize);
    // Kept on the canvas before mirroring, which only swaps the distances to the two sides, so the
    // mirrored control is still whole on it.
    Vector2 centre = KeepOn(Centre(slot, canvasSize), slot.size, canvasSize);
    if (leftHanded) {
        // On a canvas 1920 wide, a centre at 1790 held from the right (-130) becomes 130 held from
        // the left (+130).
        slot.anchor.x = 1 - slot.anchor.x;
        centre.x = canvasSize.x - centre.x;
    }
    slot.position = centre - Vector2{slot.anchor.x * canvasSize.x, slot.anchor.y * canvasSize.y};
    return slot;
}

void TouchLayout::Move(Control control, Vector2 centre, Vector2 canvasSize) {
    // Must come before the slot is read: the first move fills the slots, and KeepOn needs this
    // one's size.
    StartMoving(canvasSize);
    Slot& slot = slots[Index(control)];
    if (leftHanded) centre.x = canvasSize.x - centre.x;
    centre = KeepOn(centre, slot.size, canvasSize);
    // Each axis picks its nearer side: on a canvas 1600 wide, a centre at x 1500 gets anchor 1 and
    // position -100.
    slot.anchor = {centre.x * 2 > canvasSize.x ? 1.0f : 0.0f, centre.y * 2 > canvasSize.y ? 1.0f : 0.0f};
    slot.position = centre - Vector2{slot.anchor.x * canvasSize.x, slot.anchor.y * canvasSize.y};
}

void TouchLayout::Resize(Control control, float size, Vector2 canvasSize) {
    // Refused before StartMoving, so a bad number does not mark the layout as moved.
    if (!std::isfinite(size)) return;
    StartMoving(canvasSize);
    slots[Index(control)].size = Vector2{1, 1} * std::clamp(size, kMinSize, kMaxSize);
}

const TouchLayout::Slot& TouchLayout::Current(Control control, Vector2 canvasSize) const {
    return moved ? slots[Index(control)] : Default(FormOf(canvasSize), control);
}

Vector2 TouchLayout::Centre(const Slot& slot, Vector2 canvasSize) {
    return Vector2{slot.anchor.x * canvasSize.x, slot.anchor.y * canvasSize.y} + slot.position;
}

Vector2 TouchLayout::KeepOn(Vector2 centre, Vector2 size, Vector2 canvasSize) {
    const auto keep = [](float c, float half, float extent) {
        // std::clamp needs an upper bound no lower than the lower one. A half size of 60 on an
        // extent of 100 gives max(60, 40) = 60, so the control sits at 60.
        return std::clamp(c, half, std::max(half, extent - half));
    };
    return {keep(centre.x, size.x / 2, canvasSize.x), keep(centre.y, size.y / 2, canvasSize.y)};
}

void TouchLayout::StartMoving(Vector2 canvasSize) {
    // Copying again would undo earlier moves. The first time, all slots are filled, since moved
    // switches every control over at once.
    if (moved) return;
    for (int i = 0; i < kCount; ++i) slots[i] = Default(FormOf(canvasSize), static_cast<Control>(i));
    moved = true;
}

}  // namespace menus
