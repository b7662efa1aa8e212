#pragma once

#include <optional>
#include <vector>

#include "platform/core/Key.h"
#include "platform/core/Vector3.h"

namespace platform {
class Input;
}

namespace autoplay {

struct Pose;

// Turns what the player means to do this frame into the controls a person
// works: the movement axes, the mouse's movement and key presses.
class Driver {
public:
    // Walk towards a point on the floor (the view turns to face it first).
    void WalkTo(platform::Vector3 point) { walkTo_ = point; }
    // Turn the view onto a point.
    void LookAt(platform::Vector3 point) { lookAt_ = point; }
    // Press and release a key (the release comes one frame later).
    void Tap(platform::Key key) { taps_.push_back(key); }
    // Keep a key down this frame; it is let go on the first frame not asked for.
    void Hold(platform::Key key) { holds_.push_back(key); }
    // Press and release the primary mouse button.
    void Click() { click_ = true; }
    // Walk at a run: forward and sideways held at once carry a body further
    // than either alone, so the view turns half aside from the way it goes.
    void SetSprint(bool on) { sprint_ = on; }

    // Writes the frame's controls and forgets the intents.
    void Apply(platform::Input& input, const Pose& pose, float dt);
    // Lets go of everything the driver holds.
    void Release(platform::Input& input);

    // How far the view still is from the point it was last asked to face, in degrees.
    static float AimError(const Pose& pose, platform::Vector3 point);

private:
    std::optional<platform::Vector3> walkTo_;
    std::optional<platform::Vector3> lookAt_;
    std::vector<platform::Key> taps_;
    std::vector<platform::Key> held_;
    std::vector<platform::Key> holds_;
    std::vector<platform::Key> holding_;
    bool click_ = false;
    bool buttonHeld_ = false;
    bool sprint_ = false;
    // The view's degrees per unit of mouse movement, learnt from what the last
    // movement did: the look speed is the player's setting, not ours.
    float degreesPerUnit_ = 2;
    platform::Vector2 lastMouse_;
    float lastYaw_ = 0;
    bool haveLast_ = false;
};

}  // namespace autoplay
