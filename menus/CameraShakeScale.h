#pragma once

#include <string>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/core/Behaviour.h"

namespace platform {
class Animation;
}

namespace menus {

// Scales the camera's jolt clips by the stored camera-shake percentage: while one of them plays, what it
// moves the rig away from its rest is cut down to that share after each sampling (0: the view holds still).
// Sits on the rig the clips move.
class CameraShakeScale : public platform::Behaviour {
public:
    platform::Animation* animation = nullptr;  // the object's own when unset
    std::string clipName = "playerLandBad";
    platform::Vector3 restPosition;             // local
    platform::Quaternion restRotation = platform::Quaternion::identity();

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace menus
