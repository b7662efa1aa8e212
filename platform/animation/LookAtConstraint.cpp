/*
 * Turns its object towards the weighted mean position of its sources, starting from a rest
 * rotation recorded in Awake. While enabled it is registered with AnimationSystem, which calls
 * Apply once per late pass.
 */
#include "platform/animation/LookAtConstraint.h"

#include "platform/animation/internal/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldSink.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"

namespace platform {

void LookAtConstraint::Awake() { rotationAtRest = transform().localRotation(); }

void LookAtConstraint::OnEnable() { Engine::Current().System<AnimationSystem>().Register(*this); }

void LookAtConstraint::OnDisable() { Engine::Current().System<AnimationSystem>().Unregister(*this); }

void LookAtConstraint::Apply() {
    if (!constraintActive) return;
    Vector3 target;
    float total = 0;
    for (const ConstraintSource& s : sources) {
        if (!s.sourceTransform || s.weight <= 0 || s.sourceTransform->gameObject().destroyed()) continue;
        target += s.sourceTransform->position() * s.weight;
        total += s.weight;
    }
    Transform& t = transform();
    if (total <= 0) return;
    // Sources at x = 0 with weight 1 and x = 4 with weight 3 sum to 12 over 4, which aims at x =
    // 3.
    Vector3 direction = target / total - t.position();
    // A target this close gives no usable direction, so the rotation is left as it is.
    if (direction.sqrMagnitude() < 1e-10f) return;
    Quaternion aimed = Quaternion::LookRotation(direction.normalized());
    Quaternion aimedLocal = t.parent() ? t.parent()->rotation().inverse() * aimed : aimed;
    // Blends from the rest rotation rather than the current one, so a partial weight doesn't creep
    // towards the target frame by frame.
    t.SetLocalRotation(Quaternion::Slerp(rotationAtRest, aimedLocal, Mathf::Clamp01(weight)));
}

void LookAtConstraint::ExposeFields(FieldSink& sink) const {
    sink.Field("constraintActive", constraintActive);
    sink.Field("weight", weight);
}

}  // namespace platform
