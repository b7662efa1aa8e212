#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"

namespace platform {

class Transform;

struct ConstraintSource {
    Transform* sourceTransform = nullptr;
    float weight = 1;
};

// Turns its object so that its forward axis points at the weighted mean of
// its sources' positions, after the late steps. `weight` blends between the
// rest rotation and the aimed one.
class LookAtConstraint : public Behaviour {
public:
    bool constraintActive = false;
    float weight = 1;
    std::vector<ConstraintSource> sources;
    // Local rotation used at weight 0; taken from the object at creation.
    Quaternion rotationAtRest;

    int sourceCount() const { return static_cast<int>(sources.size()); }

    // Engine side.
    void Apply();

    void ExposeFields(FieldSink& sink) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
