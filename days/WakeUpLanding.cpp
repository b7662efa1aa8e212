/*
 * Blends the rig from its clip's pose to the eye's pose, using the first enabled clip state that
 * it finds.
 */
#include "days/WakeUpLanding.h"

#include "platform/animation/Animation.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"

namespace days {

// After the clips have posed the rig this frame, before anything is drawn.
void WakeUpLanding::LateUpdate() {
    if (!animation || !eye) return;
    for (const std::string& name : animation->clipNames()) {
        const platform::AnimationState* state = animation->GetState(name);
        if (!state || !state->enabled) continue;
        // With a 10 s clip and the defaults, handOver is 8 and the blend runs from 7 to 8; at 7.5
        // both t and w are 0.5. Past 8, t stays clamped at 1.
        const float handOver = state->length() - handOverBeforeEnd;
        const float t = platform::Mathf::Clamp01((state->time - (handOver - landingSeconds)) / landingSeconds);
        if (t <= 0) return;
        const float w = t * t * (3 - 2 * t);  // eases in and settles
        platform::Transform& rig = transform();
        rig.SetPositionAndRotation(platform::Vector3::Lerp(rig.position(), eye->position(), w),
                                   platform::Quaternion::Slerp(rig.rotation(), eye->rotation(), w));
        return;
    }
}

}  // namespace days
