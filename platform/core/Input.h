#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Key.h"
#include "platform/core/PadButton.h"
#include "platform/core/Vector3.h"

namespace platform {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };
    int fingerId = 0;
    Vector2 position;       // screen pixels, origin at the lower left
    Vector2 deltaPosition;  // movement since the previous frame
    Phase phase = Phase::Began;
};

// The frame's input, filled by one source (SDL events or the input script).
class Input {
public:
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    // "Horizontal", "Vertical": keyboard, smoothed into [-1, 1].
    // "Mouse X", "Mouse Y": the mouse movement of the frame.
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static int touchCount();
    static const std::vector<Touch>& touches();
    // The finger's touch of this frame (ended ones too), or nullptr; as quick for one finger as for many.
    static const Touch* GetTouchByFinger(int fingerId);
    // The key that went down first this frame, if any (a binding being chosen).
    static std::optional<Key> GetAnyKeyDown();
    // The pad button and the mouse button that went down this frame, if any, lowest first.
    static std::optional<PadButton> GetAnyPadButtonDown();
    static std::optional<int> GetAnyMouseButtonDown();
    // The gamepad: one pad's buttons and sticks (every connected pad feeds the same state). The sticks come
    // with their dead zone taken out; the left one also walks through "Horizontal" and "Vertical".
    static bool GetPadButton(PadButton button);
    static bool GetPadButtonDown(PadButton button);
    static bool GetPadButtonUp(PadButton button);
    static float GetPadAxis(PadAxis axis);
    static bool padConnected();
    // True from the pad's last button or stick push until a key or mouse button is pressed: prompts show the
    // device the player holds.
    static bool padInUse();
    // The player's bindings on the current engine's input (see BindKey).
    static void Rebind(Key key, Key physical, std::optional<PadButton> pad = std::nullopt,
                       std::optional<int> mouseButton = std::nullopt);
    static void ResetBindings();
    // The view pitch in degrees that the input script's `look` asked for this frame, for whoever owns the
    // view's pitch; nothing in other frames.
    static std::optional<float> scriptedLookPitch();
    // How fast the device turns, in degrees per second as the screen is held: x turns the view to the right,
    // y tilts it up. Zero without a gyroscope; the last reading holds until the next.
    static Vector2 gyroRate();

    // Source side, once a frame: BeginFrame, the source's events, EndEvents.
    // Edges (down/up) last one frame.
    void BeginFrame();
    void EndEvents(float unscaledDt);
    void SetKey(Key key, bool down);
    void SetMouseButton(int button, bool down);
    // Positions (screen pixels) and look movement are kept finite and within bounds no device reaches, so
    // that nothing a source reports can turn the view or a ray into NaN.
    void SetMousePosition(Vector2 position);
    // Mouse movement in axis units (already scaled by the source).
    void AddMouseDelta(Vector2 delta);
    // Overrides an axis with a fixed value until cleared (the script's `axis`);
    // "Horizontal" and "Vertical" are clamped into [-1, 1], "Mouse X" and "Mouse Y" as the mouse movement
    // is. Unknown names are ignored.
    void SetAxisOverride(std::string_view name, float value);
    void ClearAxisOverride(std::string_view name);
    // The player's own bindings: from now on whoever asks for `key` (a behaviour's key, the walking axes) sees
    // the key at `physical` instead, or the pad's button or the mouse button when one is given. Unbound keys
    // read as themselves.
    void BindKey(Key key, Key physical, std::optional<PadButton> pad = std::nullopt,
                 std::optional<int> mouseButton = std::nullopt);
    void ClearBindings();
    // A lost pad lets go of its buttons and sticks (with their up edges).
    void SetPadConnected(bool connected);
    void SetPadButton(PadButton button, bool down);
    // Raw stick position in [-1, 1], right and up positive.
    void SetPadAxis(PadAxis axis, float value);
    void SetScriptedPitch(float degrees) { scriptedPitch_ = degrees; }
    // Kept finite and within a rate no hand reaches.
    void SetGyroRate(Vector2 degreesPerSecond);
    // A finger that lifts in the frame it went down is reported as Began in
    // that frame and Ended in the next, so no reader misses the touch.
    void TouchDown(int fingerId, Vector2 position);
    void TouchMove(int fingerId, Vector2 position);
    void TouchUp(int fingerId, Vector2 position);
    // Lets go of every key, button and finger (with their up edges), e.g. when
    // the window loses focus.
    void ReleaseAll();

    bool key(Key k) const;
    bool keyDown(Key k) const;
    bool keyUp(Key k) const;
    float axis(std::string_view name) const;
    float axisRaw(std::string_view name) const;
    bool mouseButton(int b) const { return ValidButton(b) && mouseHeld_[b]; }
    bool mouseButtonDown(int b) const { return ValidButton(b) && mouseDown_[b]; }
    bool mouseButtonUp(int b) const { return ValidButton(b) && mouseUp_[b]; }
    std::optional<Key> anyKeyDown() const { return firstDown_; }
    bool padButton(PadButton b) const { return ValidPad(b) && padHeld_[PadIndex(b)]; }
    bool padButtonDown(PadButton b) const { return ValidPad(b) && padDown_[PadIndex(b)]; }
    bool padButtonUp(PadButton b) const { return ValidPad(b) && padUp_[PadIndex(b)]; }
    float padAxis(PadAxis a) const;
    bool padConnectedNow() const { return padConnected_; }
    bool padInUseNow() const { return padInUse_; }
    Vector2 mouse() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    const std::vector<Touch>& activeTouches() const { return touches_; }
    const Touch* touchByFinger(int fingerId) const;
    std::optional<float> scriptedPitch() const { return scriptedPitch_; }
    Vector2 gyro() const { return gyroRate_; }

private:
    static constexpr int kKeys = static_cast<int>(Key::Count);
    static int Index(Key k) { return static_cast<int>(k); }
    static bool ValidButton(int b) { return b >= 0 && b < 3; }
    static constexpr int kPadButtons = static_cast<int>(PadButton::Count);
    static constexpr int kPadAxes = static_cast<int>(PadAxis::Count);
    static int PadIndex(PadButton b) { return static_cast<int>(b); }
    static bool ValidPad(PadButton b) { return PadIndex(b) >= 0 && PadIndex(b) < kPadButtons; }
    struct Override {
        int axis;
        bool set = false;
        float value = 0;
    };
    struct Lift {
        int fingerId;
        Vector2 position;
    };
    static int AxisIndex(std::string_view name);
    float RawKeyboardAxis(int axis) const;
    float AxisValue(std::string_view name, bool smoothed) const;
    // The finger's touch unless it has ended.
    Touch* FindTouch(int fingerId);
    // Drops the ended touches of fingers that came down again, and every ended touch when `ended`.
    void DropTouches(bool ended);
    void WarnUnknownAxis(std::string_view name) const;

    std::array<bool, kKeys> held_{};
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> up_{};
    std::optional<Key> firstDown_;
    struct Binding {
        bool set = false;
        Key physical = Key::A;
        std::optional<PadButton> pad;
        std::optional<int> mouse;
    };
    std::array<Binding, kKeys> bindings_{};
    std::array<bool, kPadButtons> padHeld_{};
    std::array<bool, kPadButtons> padDown_{};
    std::array<bool, kPadButtons> padUp_{};
    std::array<float, kPadAxes> padAxes_{};
    bool padConnected_ = false;
    bool padInUse_ = false;
    std::array<bool, 3> mouseHeld_{};
    std::array<bool, 3> mouseDown_{};
    std::array<bool, 3> mouseUp_{};
    Vector2 mousePosition_;
    Vector2 mouseDelta_;
    std::array<float, 2> smoothed_{};  // Horizontal, Vertical
    std::array<Override, 4> overrides_{{{0}, {1}, {2}, {3}}};
    std::vector<Touch> touches_;
    // Each finger's latest touch by its place in touches_: a frame of many fingers stays linear.
    std::unordered_map<int, std::size_t> fingers_;
    // Ended touches still listed though their finger has come down again.
    std::size_t superseded_ = 0;
    std::optional<float> scriptedPitch_;
    Vector2 gyroRate_;
    std::vector<Lift> deferredLifts_;
    mutable std::vector<std::string> warnedAxes_;
};

}  // namespace platform
