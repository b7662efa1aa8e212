/*
 * Keeps lists of the enabled players, animators and constraints and runs them at two points of the
 * frame. Components add and remove themselves through Register and Unregister, which can happen in
 * the middle of a walk. The shared stepping_ flag then makes removal leave a null entry, which the
 * loops skip and Compact later erases.
 */
#include "platform/animation/internal/AnimationSystem.h"

#include <algorithm>

#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/animation/LookAtConstraint.h"
#include "platform/core/Time.h"

namespace platform {

// A clip can switch objects off (active tracks), which unregisters players
// while the list is being walked: entries are cleared then and the holes
// removed after the walk.
template <class T>
void AnimationSystem::Remove(std::vector<T*>& list, T& item, bool stepping) {
    auto it = std::find(list.begin(), list.end(), &item);
    // An item may already be gone, for example after SceneUnloading has emptied the lists.
    if (it == list.end()) return;
    if (stepping)
        *it = nullptr;
    else
        list.erase(it);
}

template <class T>
void AnimationSystem::Compact(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void AnimationSystem::AfterUpdate() {
    float dt = Time::deltaTime();
    stepping_ = true;
    // Walks by index and rereads the size, because a clip that switches an object on can register
    // a player and reallocate the vector.
    for (std::size_t i = 0; i < animations_.size(); ++i)
        if (animations_[i]) animations_[i]->Sample(dt);
    for (std::size_t i = 0; i < animators_.size(); ++i)
        if (animators_[i]) animators_[i]->Sample(dt);
    stepping_ = false;
    Compact(animations_);
    Compact(animators_);
}

void AnimationSystem::AfterLateUpdate() {
    // The same flag covers the three lists, so a constraint removed during AfterUpdate is a null
    // entry here until this pass compacts it.
    stepping_ = true;
    for (std::size_t i = 0; i < constraints_.size(); ++i)
        if (constraints_[i]) constraints_[i]->Apply();
    stepping_ = false;
    Compact(constraints_);
}

void AnimationSystem::SceneUnloading() {
    animations_.clear();
    animators_.clear();
    constraints_.clear();
}

void AnimationSystem::Register(Animation& a) {
    // A second entry for the same player would advance its clips twice per frame.
    if (std::find(animations_.begin(), animations_.end(), &a) == animations_.end()) animations_.push_back(&a);
}
void AnimationSystem::Unregister(Animation& a) { Remove(animations_, a, stepping_); }
void AnimationSystem::Register(Animator& a) {
    if (std::find(animators_.begin(), animators_.end(), &a) == animators_.end()) animators_.push_back(&a);
}
void AnimationSystem::Unregister(Animator& a) { Remove(animators_, a, stepping_); }
void AnimationSystem::Register(LookAtConstraint& c) {
    if (std::find(constraints_.begin(), constraints_.end(), &c) == constraints_.end()) constraints_.push_back(&c);
}
void AnimationSystem::Unregister(LookAtConstraint& c) { Remove(constraints_, c, stepping_); }

}  // namespace platform
