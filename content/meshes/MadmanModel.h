#pragma once

#include "platform/core/GameObject.h"

namespace content {

// The madman of the extra area: tall, gaunt, in a torn dark coat, with a
// bandaged pale head and a blade in his right hand. Pivots "HipL", "HipR",
// "Spine", "Spine/Head", "Spine/ShoulderL" and "Spine/ShoulderR" are what his
// clips move. Stands on its origin facing +Z.
class MadmanModel {
public:
    static constexpr float kHipHeight = 1.0f;
    static platform::GameObject& Build(platform::Transform* parent);
};

}  // namespace content
