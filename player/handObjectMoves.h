#pragma once

#include "platform/core/Behaviour.h"

namespace platform {
class Transform;
}

namespace player {

// Keeps an object (the hand rig) on a target at once while its turn lags
// behind, so carried things swing a little as the view turns.
class handObjectMoves : public platform::Behaviour {
public:
    platform::Transform* goFollow = nullptr;
    bool isActive = true;
    float speed = 12;

protected:
    // Late, so the camera has its final pose of the frame.
    void LateUpdate() override;
};

}  // namespace player
