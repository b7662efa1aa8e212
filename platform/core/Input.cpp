/*
 * Holds the input state of one frame and answers questions about it, with static calls that
 * forward to the current engine's instance. The source calls BeginFrame, which clears the last
 * frame's edges, then reports its events, then calls EndEvents, which moves the smoothed axes.
 * Held state lasts across frames; an edge is recorded only when held state changes. Key reads go
 * through the bindings, and axis reads combine keys and stick unless an override is set.
 */
#include "platform/core/Input.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// These double as array indices: all four into overrides_, and the first two into smoothed_, which
// has only two entries.
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;
constexpr int kMouseX = 2;
constexpr int kMouseY = 3;
// Keyboard axes move towards their target at this rate, in units per second.
constexpr float kAxisSpeed = 3.0f;
// A mouse moves far less than this in a frame (at 0.1 unit a pixel, 10,000 pixels), and a sensitivity
// times it still turns the view by a finite angle.
constexpr float kLookLimit = 1000.0f;
// Far outside any screen, in pixels.
constexpr float kScreenLimit = 1e6f;
// Degrees per second; a wrist flicked as hard as it goes turns at a few thousand.
constexpr float kGyroLimit = 5000.0f;

// Sticks rest a little off centre; a push inside this reads as none.
constexpr float kStickDeadZone = 0.2f;
// A stick pushed this far counts as the player taking up the pad.
constexpr float kStickInUse = 0.5f;

// NaN reads as no input; everything else is held inside the limit.
float Bounded(float v, float limit) { return std::isnan(v) ? 0.0f : std::clamp(v, -limit, limit); }
Vector2 Bounded(Vector2 v, float limit) { return {Bounded(v.x, limit), Bounded(v.y, limit)}; }

}  // namespace

bool Input::GetKey(Key key) { return Engine::Current().input().key(key); }
bool Input::GetKeyDown(Key key) { return Engine::Current().input().keyDown(key); }
bool Input::GetKeyUp(Key key) { return Engine::Current().input().keyUp(key); }
float Input::GetAxis(std::string_view name) { return Engine::Current().input().axis(name); }
float Input::GetAxisRaw(std::string_view name) { return Engine::Current().input().axisRaw(name); }
bool Input::GetMouseButton(int button) { return Engine::Current().input().mouseButton(button); }
bool Input::GetMouseButtonDown(int button) { return Engine::Current().input().mouseButtonDown(button); }
bool Input::GetMouseButtonUp(int button) { return Engine::Current().input().mouseButtonUp(button); }
Vector2 Input::mousePosition() { return Engine::Current().input().mouse(); }
int Input::touchCount() { return static_cast<int>(Engine::Current().input().activeTouches().size()); }
const std::vector<Touch>& Input::touches() { return Engine::Current().input().activeTouches(); }
const Touch* Input::GetTouchByFinger(int fingerId) { return Engine::Current().input().touchByFinger(fingerId); }
std::optional<Key> Input::GetAnyKeyDown() { return Engine::Current().input().anyKeyDown(); }
bool Input::GetPadButton(PadButton button) { return Engine::Current().input().padButton(button); }
bool Input::GetPadButtonDown(PadButton button) { return Engine::Current().input().padButtonDown(button); }
bool Input::GetPadButtonUp(PadButton button) { return Engine::Current().input().padButtonUp(button); }
float Input::GetPadAxis(PadAxis axis) { return Engine::Current().input().padAxis(axis); }
bool Input::padConnected() { return Engine::Current().input().padConnectedNow(); }
bool Input::padInUse() { return Engine::Current().input().padInUseNow(); }
void Input::Rebind(Key key, Key physical, std::optional<PadButton> pad, std::optional<int> mouseButton) {
    Engine::Current().input().BindKey(key, physical, pad, mouseButton);
}
std::optional<PadButton> Input::GetAnyPadButtonDown() {
    const auto& input = Engine::Current().input();
    for (int b = 0; b < kPadButtons; ++b)
        if (input.padButtonDown(static_cast<PadButton>(b))) return static_cast<PadButton>(b);
    return std::nullopt;
}
std::optional<int> Input::GetAnyMouseButtonDown() {
    const auto& input = Engine::Current().input();
    for (int b = 0; b < 3; ++b)
        if (input.mouseButtonDown(b)) return b;
    return std::nullopt;
}
void Input::ResetBindings() { Engine::Current().input().ClearBindings(); }
std::optional<float> Input::scriptedLookPitch() { return Engine::Current().input().scriptedPitch(); }
Vector2 Input::gyroRate() { return Engine::Current().input().gyro(); }

int Input::AxisIndex(std::string_view name) {
    if (name == "Horizontal") return kHorizontal;
    if (name == "Vertical") return kVertical;
    if (name == "Mouse X") return kMouseX;
    if (name == "Mouse Y") return kMouseY;
    return -1;
}

void Input::BeginFrame() {
    down_.fill(false);
    up_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    padDown_.fill(false);
    padUp_.fill(false);
    firstDown_.reset();
    mouseDelta_ = Vector2::zero();
    scriptedPitch_.reset();
    DropTouches(true);
    for (Touch& t : touches_) {
        t.phase = Touch::Phase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    // Replayed only after the loop above has turned Began into Stationary; a touch still in Began
    // would have its lift deferred again. The swap empties the member first, so the loop never
    // walks a list that TouchUp can add to.
    std::vector<Lift> lifts;
    lifts.swap(deferredLifts_);
    for (const Lift& l : lifts) TouchUp(l.fingerId, l.position);
}

void Input::SetKey(Key key, bool down) {
    int i = Index(key);
    // A repeated report of the same state stops here, so a key that auto-repeats gives one down
    // edge. A press and release within one frame set both edges and leave held_ false, so keyDown
    // still sees the tap.
    if (i < 0 || i >= kKeys || held_[i] == down) return;
    held_[i] = down;
    (down ? down_ : up_)[i] = true;
    if (down) {
        padInUse_ = false;
        if (!firstDown_) firstDown_ = key;
    }
}

void Input::BindKey(Key key, Key physical, std::optional<PadButton> pad, std::optional<int> mouseButton) {
    const int i = Index(key);
    // Both keys are checked here because key, keyDown and keyUp index by the stored physical key
    // without checking it again. An invalid pad or mouse button is merely left out, and the rest
    // of the binding stands.
    if (i < 0 || i >= kKeys || Index(physical) < 0 || Index(physical) >= kKeys) return;
    bindings_[i] = {true, physical, pad && ValidPad(*pad) ? pad : std::nullopt,
                    mouseButton && ValidButton(*mouseButton) ? mouseButton : std::nullopt};
}

void Input::ClearBindings() { bindings_.fill({}); }

bool Input::key(Key k) const {
    const int i = Index(k);
    if (i < 0 || i >= kKeys) return false;
    const Binding& b = bindings_[i];
    if (!b.set) return held_[i];
    // Any one of the bound inputs is enough. The physical key is read straight from held_, not
    // through its own binding, so two keys can be swapped: with A bound to D and D to A, each
    // reads the other and nothing loops.
    return held_[Index(b.physical)] || (b.pad && padHeld_[PadIndex(*b.pad)]) ||
           (b.mouse && mouseHeld_[static_cast<std::size_t>(*b.mouse)]);
}

bool Input::keyDown(Key k) const {
    const int i = Index(k);
    if (i < 0 || i >= kKeys) return false;
    const Binding& b = bindings_[i];
    if (!b.set) return down_[i];
    return down_[Index(b.physical)] || (b.pad && padDown_[PadIndex(*b.pad)]) ||
           (b.mouse && mouseDown_[static_cast<std::size_t>(*b.mouse)]);
}

bool Input::keyUp(Key k) const {
    const int i = Index(k);
    if (i < 0 || i >= kKeys) return false;
    const Binding& b = bindings_[i];
    if (!b.set) return up_[i];
    return up_[Index(b.physical)] || (b.pad && padUp_[PadIndex(*b.pad)]) ||
           (b.mouse && mouseUp_[static_cast<std::size_t>(*b.mouse)]);
}

void Input::SetPadConnected(bool connected) {
    padConnected_ = connected;
    if (connected) return;
    for (int b = 0; b < kPadButtons; ++b) SetPadButton(static_cast<PadButton>(b), false);
    padAxes_.fill(0);
    padInUse_ = false;
}

void Input::SetPadButton(PadButton button, bool down) {
    if (!ValidPad(button)) return;
    const int i = PadIndex(button);
    if (padHeld_[i] == down) return;
    padHeld_[i] = down;
    (down ? padDown_ : padUp_)[i] = true;
    if (down) padInUse_ = true;
}

void Input::SetPadAxis(PadAxis axis, float value) {
    const int i = static_cast<int>(axis);
    if (i < 0 || i >= kPadAxes) return;
    padAxes_[i] = std::clamp(Bounded(value, 1.0f), -1.0f, 1.0f);
    // Tests the stored value, before the dead zone is taken out. A push of 0.3 already moves the
    // axis, as padAxis gives 0.125, but does not count as taking up the pad.
    if (std::abs(padAxes_[i]) >= kStickInUse) padInUse_ = true;
}

float Input::padAxis(PadAxis axis) const {
    const int i = static_cast<int>(axis);
    if (i < 0 || i >= kPadAxes) return 0;
    const float v = padAxes_[i];
    // With the dead zone at 0.2, a push of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5 and a full push gives
    // 1. copysign makes the left and down side mirror this, so -0.6 gives -0.5.
    if (std::abs(v) <= kStickDeadZone) return 0;
    // Rescaled so that the stick starts from zero at the dead zone's edge and still reaches full at the rim.
    return (v - std::copysign(kStickDeadZone, v)) / (1 - kStickDeadZone);
}

void Input::SetMouseButton(int button, bool down) {
    // The range check has to come first, since button then indexes the array.
    if (!ValidButton(button) || mouseHeld_[button] == down) return;
    mouseHeld_[button] = down;
    (down ? mouseDown_ : mouseUp_)[button] = true;
    if (down) padInUse_ = false;
}

void Input::SetMousePosition(Vector2 position) { mousePosition_ = Bounded(position, kScreenLimit); }

void Input::SetGyroRate(Vector2 degreesPerSecond) { gyroRate_ = Bounded(degreesPerSecond, kGyroLimit); }

void Input::AddMouseDelta(Vector2 delta) {
    // Each delta is bounded before it is added, or two infinite ones of opposite sign would sum to
    // NaN and read as no movement. The sum is bounded again: 900 and then 300 in one frame give
    // 1000.
    mouseDelta_ = Bounded(mouseDelta_ + Bounded(delta, kLookLimit), kLookLimit);
}

void Input::SetAxisOverride(std::string_view name, float value) {
    int a = AxisIndex(name);
    if (a < 0) return;
    value = Bounded(value, kLookLimit);
    if (a == kHorizontal || a == kVertical) {
        value = std::clamp(value, -1.0f, 1.0f);
        // Releasing the override later continues smoothly from here.
        smoothed_[a] = value;
    }
    overrides_[a].set = true;
    overrides_[a].value = value;
}

void Input::ClearAxisOverride(std::string_view name) {
    int a = AxisIndex(name);
    if (a >= 0) overrides_[a].set = false;
}

float Input::RawKeyboardAxis(int axis) const {
    // Through the bindings: a player who moved walking to other keys walks with them.
    const bool horizontal = axis == kHorizontal;
    const bool negative = key(horizontal ? Key::A : Key::S) || key(horizontal ? Key::LeftArrow : Key::DownArrow);
    const bool positive = key(horizontal ? Key::D : Key::W) || key(horizontal ? Key::RightArrow : Key::UpArrow);
    // Opposite directions held together cancel to 0. A and the left arrow together still count
    // once, as they are joined before the subtraction.
    return static_cast<float>(positive) - static_cast<float>(negative);
}

void Input::EndEvents(float unscaledDt) {
    // Only touches whose finger came down again are dropped here. Other ended touches stay listed
    // for this frame's readers until the next BeginFrame.
    if (superseded_) DropTouches(false);
    for (int a : {kHorizontal, kVertical}) {
        if (overrides_[a].set) continue;
        float target = RawKeyboardAxis(a);
        float& value = smoothed_[a];
        // Reversing direction starts from rest rather than crawling back through zero.
        if (target != 0 && value != 0 && (target > 0) != (value > 0)) value = 0;
        // At 60 frames a second the step is 0.05, so going from rest to full takes about 20
        // frames. With no key held the target is 0 and the value glides back at the same rate; min
        // and max keep it from overshooting. A negative time step counts as zero.
        float step = kAxisSpeed * std::max(unscaledDt, 0.0f);
        if (value < target)
            value = std::min(value + step, target);
        else if (value > target)
            value = std::max(value - step, target);
    }
}

float Input::axis(std::string_view name) const { return AxisValue(name, true); }

float Input::axisRaw(std::string_view name) const { return AxisValue(name, false); }

float Input::AxisValue(std::string_view name, bool smoothed) const {
    int a = AxisIndex(name);
    if (a < 0) {
        WarnUnknownAxis(name);
        return 0;
    }
    // An override hides keys, stick and mouse alike, for both the smoothed and the raw reading.
    if (overrides_[a].set) return overrides_[a].value;
    if (a == kMouseX) return mouseDelta_.x;
    if (a == kMouseY) return mouseDelta_.y;
    const float keys = smoothed ? smoothed_[a] : RawKeyboardAxis(a);
    const float stick = padAxis(a == kHorizontal ? PadAxis::LeftX : PadAxis::LeftY);
    // The stick is added unsmoothed even to the smoothed keys. Full keys with half a stick give
    // 1.5, held at 1; full keys against a full stick give 0.
    return std::clamp(keys + stick, -1.0f, 1.0f);
}

void Input::WarnUnknownAxis(std::string_view name) const {
    // Each unknown name is logged at most once, since a caller asking every frame would flood the
    // log.
    if (std::find(warnedAxes_.begin(), warnedAxes_.end(), name) != warnedAxes_.end()) return;
    warnedAxes_.emplace_back(name);
    if (Engine::HasCurrent()) Log::Warning("Input: unknown axis '" + std::string(name) + "'");
}

// The pointer goes into touches_, so it must not be kept past the frame: later events may move or
// drop the entries.
const Touch* Input::touchByFinger(int fingerId) const {
    auto finger = fingers_.find(fingerId);
    return finger == fingers_.end() ? nullptr : &touches_[finger->second];
}

Touch* Input::FindTouch(int fingerId) {
    auto finger = fingers_.find(fingerId);
    if (finger == fingers_.end()) return nullptr;
    Touch& t = touches_[finger->second];
    // An ended touch counts as absent here, so a late move or second lift of that finger is
    // ignored, while touchByFinger still returns it.
    return t.phase == Touch::Phase::Ended ? nullptr : &t;
}

void Input::DropTouches(bool ended) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        // This always finds an entry: each listed touch has its finger in fingers_, and the entry
        // is erased only at the finger's latest touch, when its older ones have already been
        // passed.
        auto finger = fingers_.find(touches_[i].fingerId);
        if (finger->second != i) continue;  // its finger came down again later in the list
        if (ended && touches_[i].phase == Touch::Phase::Ended) {
            fingers_.erase(finger);
            continue;
        }
        // Touches are packed forward in order, and the map must follow. If finger 7 ended at place
        // 0 and came down again at place 1, place 0 is skipped, the new touch moves to 0, and
        // fingers_ now maps 7 to 0.
        finger->second = kept;
        touches_[kept++] = touches_[i];
    }
    touches_.resize(kept);
    superseded_ = 0;
}

void Input::TouchDown(int fingerId, Vector2 position) {
    position = Bounded(position, kScreenLimit);
    auto finger = fingers_.find(fingerId);
    if (finger != fingers_.end()) {
        // A second down from a finger that is still touching is taken as a move, so a finger has
        // at most one live touch.
        if (touches_[finger->second].phase != Touch::Phase::Ended) {
            TouchMove(fingerId, position);
            return;
        }
        // The same finger may come down again in the frame its last touch ended; the ended touch leaves
        // the list once the frame's events are in.
        ++superseded_;
    }
    // The size before push_back is the new touch's place.
    fingers_[fingerId] = touches_.size();
    touches_.push_back(Touch{fingerId, position, Vector2::zero(), Touch::Phase::Began});
}

void Input::TouchMove(int fingerId, Vector2 position) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    position = Bounded(position, kScreenLimit);
    // Moves within a frame add up: going from 10 to 15 and then to 12 leaves a delta of 2.
    t->deltaPosition += position - t->position;
    t->position = position;
    // Began outlasts any move in its frame, so readers still see the touch start.
    if (t->phase != Touch::Phase::Began) t->phase = Touch::Phase::Moved;
}

void Input::TouchUp(int fingerId, Vector2 position) {
    Touch* t = FindTouch(fingerId);
    if (!t) return;
    position = Bounded(position, kScreenLimit);
    if (t->phase == Touch::Phase::Began) {
        TouchMove(fingerId, position);
        // BeginFrame replays this in the next frame. A lift queued twice, as when ReleaseAll
        // follows TouchUp in the same frame, does no harm: the second replay finds the touch ended
        // and returns.
        deferredLifts_.push_back({fingerId, position});
        return;
    }
    t->deltaPosition += position - t->position;
    t->position = position;
    t->phase = Touch::Phase::Ended;
}

// Goes through the setters so that only what was held gets an up edge. Pad sticks and axis
// overrides keep their values.
void Input::ReleaseAll() {
    for (int i = 0; i < kKeys; ++i) SetKey(static_cast<Key>(i), false);
    for (int b = 0; b < 3; ++b) SetMouseButton(b, false);
    for (int b = 0; b < kPadButtons; ++b) SetPadButton(static_cast<PadButton>(b), false);
    // TouchUp may add to deferredLifts_ but never to touches_, so this loop stays valid. A touch
    // that began this frame is only queued here and ends in the next.
    for (Touch& t : touches_)
        if (t.phase != Touch::Phase::Ended) TouchUp(t.fingerId, t.position);
}

}  // namespace platform
