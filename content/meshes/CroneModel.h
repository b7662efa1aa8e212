#pragma once

#include "platform/core/GameObject.h"

namespace content {

// Crone, the old woman who hunts the house: tall, thin and bent far over, long
// grey hair hanging over her face, a long dark dress under a pale apron, long
// pale arms and hands that catch what light there is.
// The root stands on its origin facing +Z. Parts her clips move, by path from
// the root: "Spine" (bends at the hips), "Spine/Head" (turns; her eyes are
// "Spine/Head/Eyes"), "Spine/ShoulderL", "Spine/ShoulderR", "HipL", "HipR".
class CroneModel {
public:
    static constexpr float kHipHeight = 0.95f;
    // The spine's rest pitch, and the head's against it so that her gaze is level.
    static constexpr float kStoop = 34;
    static constexpr float kHeadRest = -30;
    static platform::GameObject& Build(platform::Transform* parent);
};

}  // namespace content
