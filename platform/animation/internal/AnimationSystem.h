#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"

namespace platform {

class Animation;
class Animator;
class LookAtConstraint;

// Samples the enabled animation players and animators after the timed
// sequences, and aims the look-at constraints after the late steps, so a
// constraint sees the pose the clips and the game code left.
class AnimationSystem : public EngineSystem {
public:
    int order() const override { return 300; }
    void AfterUpdate() override;
    void AfterLateUpdate() override;
    void SceneUnloading() override;

    void Register(Animation& a);
    void Unregister(Animation& a);
    void Register(Animator& a);
    void Unregister(Animator& a);
    void Register(LookAtConstraint& c);
    void Unregister(LookAtConstraint& c);

private:
    template <class T>
    static void Remove(std::vector<T*>& list, T& item, bool stepping);
    template <class T>
    static void Compact(std::vector<T*>& list);

    std::vector<Animation*> animations_;
    std::vector<Animator*> animators_;
    std::vector<LookAtConstraint*> constraints_;
    bool stepping_ = false;
};

}  // namespace platform
