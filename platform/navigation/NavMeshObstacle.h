#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

namespace platform {

// A box (a door leaf) in its object's space. While carving it cuts a hole in
// the walkable mesh, grown by the agent radius, so paths lead around it; a
// box that does not carve leaves the mesh and the agents alone. Changes of
// the flags, the box or the object's pose show in the next navigation step.
class NavMeshObstacle : public Behaviour {
public:
    Vector3 size = Vector3::one();
    Vector3 center;
    bool carving = false;

    void ExposeFields(FieldSink& sink) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
