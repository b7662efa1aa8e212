#pragma once

#include "platform/core/Vector3.h"

namespace scenes {

// Where things stand in the extra area: a walled yard behind the house, the
// house's back door in its south wall (z = 0), the exit door in its north
// wall (z = 30) and a lane beyond it that ends at the road. The ground's top
// is y = 0.
struct ExtraLayout {
    static constexpr float kYardHalfWidth = 9;
    static constexpr float kYardLength = 30;
    static constexpr float kLaneHalfWidth = 2;
    static constexpr float kLaneEnd = 40;
    static constexpr float kWallHeight = 3.5f;

    static constexpr platform::Vector3 kPlayerSpawn{0, 0, 7};
    static constexpr float kPlayerYaw = 180;  // facing the back door, where the madman comes out
    static constexpr platform::Vector3 kBackDoorHinge{-0.55f, 0, 0.08f};
    static constexpr platform::Vector3 kCutsceneCamera{3.2f, 1.9f, 7.5f};
    static constexpr platform::Vector3 kMadmanEntrance{-1.6f, 0, 1.6f};
    static constexpr platform::Vector3 kTeddy{-6.5f, 0, 9};
    static constexpr platform::Vector3 kSword{3.5f, 0, 13};
    static constexpr platform::Vector3 kBoss{6, 0, 17};
    static constexpr platform::Vector3 kPliersCrate{-6.5f, 0, 22};
    static constexpr platform::Vector3 kExitDoorHinge{-0.6f, 0, kYardLength};
    static constexpr platform::Vector3 kEscapeCamera{1.2f, 1.8f, 26.5f};
    static constexpr platform::Vector3 kBeyondExitDoor{0, 0, 32.2f};
    static constexpr platform::Vector3 kLever{8.7f, 1.1f, 27};
    static constexpr float kBarrierZ = 33;
    static constexpr float kEndingTriggerZ = 37;
};

}  // namespace scenes
