/*
 * Places the object on the target each late update and eases only its rotation, by a share that
 * grows with frame time.
 */
#include "player/handObjectMoves.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace player {

void handObjectMoves::LateUpdate() {
    if (!isActive || !goFollow) return;
    // Capped so a slow frame cannot turn past the target: 12 * 0.1 s gives 1.2, which becomes 1.
    const float t = std::min(1.0f, speed * platform::Time::deltaTime());
    transform().SetPositionAndRotation(goFollow->position(),
                                       platform::Quaternion::Slerp(transform().rotation(), goFollow->rotation(), t));
}

}  // namespace player
