#include "menus/CameraShakeScale.h"

#include "menus/GameSettings.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace menus {

void CameraShakeScale::Awake() {
    if (!animation) animation = gameObject().GetComponent<platform::Animation>();
}

// Late, after the clips have been sampled for this frame; the next sampling sets the full pose again, so
// nothing adds up.
void CameraShakeScale::LateUpdate() {
    if (!animation || !animation->IsPlaying(clipName)) return;
    const float share = static_cast<float>(GameSettings::kCameraShake.Read()) / 100;
    if (share >= 1) return;
    platform::Transform& rig = transform();
    rig.SetLocalPosition(platform::Vector3::Lerp(restPosition, rig.localPosition(), share));
    rig.SetLocalRotation(platform::Quaternion::Slerp(restRotation, rig.localRotation(), share));
}

}  // namespace menus
