#pragma once

#include "platform/animation/AnimationClip.h"

namespace content {

// Crone's clips, keyed on the parts of her model (CroneModel): a slow
// limping walk, a lurching run for the chase, an idle sway, an alert look
// around, a lunge with a two-handed grab and a low lunge at someone hiding
// under furniture.
class CroneClips {
public:
    static platform::AnimationClip Walk();          // "CroneWalk", loops
    static platform::AnimationClip Run();           // "CroneRun", loops
    static platform::AnimationClip Idle();          // "CroneIdle", loops
    static platform::AnimationClip AlertIdle();     // "CroneAlertIdle", loops
    static platform::AnimationClip Attack();        // "CroneAttack", once
    static platform::AnimationClip CrouchAttack();  // "CroneCrouchAttack", once
};

}  // namespace content
