#pragma once

#include "platform/core/GameObject.h"

namespace content {

// Crone, the old woman who hunts the house: tall, thin and stooped, grey hair,
// a long dark dress, pale hands and face that catch what light there is.
// The root stands on its origin facing +Z. Parts her clips move, by path from
// the root: "Spine" (bends at the hips), "Spine/Head" (turns; her eyes are
// "Spine/Head/Eyes"), "Spine/ShoulderL", "Spine/ShoulderR", "HipL", "HipR".
class CroneModel {
public:
    static constexpr float kHipHeight = 0.95f;
    static platform::GameObject& Build(platform::Transform* parent);
};

}  // namespace content
