#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Animation;
class Transform;
}  // namespace platform

namespace days {

// Sits on the wake-up camera rig and brings it down exactly on the player's eyes, wherever the last day left
// them (crouched, looking down): over the last stretch of a wake-up clip's motion the rig is drawn from the
// clip's pose to the eyes', and from the moment the player takes over it is the eyes' own pose.
class WakeUpLanding : public platform::Behaviour {
public:
    platform::Animation* animation = nullptr;  // the rig's wake-up clips
    platform::Transform* eye = nullptr;        // the player's camera
    // The day cycle hands over this long before a wake-up clip ends.
    float handOverBeforeEnd = 2;
    float landingSeconds = 1;

protected:
    void LateUpdate() override;
};

}  // namespace days
