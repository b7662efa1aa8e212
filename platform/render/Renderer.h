#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Bounds.h"
#include "platform/render/Material.h"

namespace platform {

class Camera;

// Something drawn in the 3D scene. Visibility is worked out from every enabled camera's frustum each rendered
// frame, with or without a window, so game code can ask whether a held tool is on screen.
class Renderer : public Behaviour {
public:
    Material material;

    // Inside some enabled camera's view at the last rendered frame (false while off or inactive).
    bool isVisible() const { return visible_; }
    // Now, against this camera's frustum and culling mask.
    bool IsVisibleTo(const Camera& camera) const;

    Bounds worldBounds() const;
    // The object's world matrix, cached by transform version.
    const Matrix4x4& localToWorld() const;
    virtual Bounds localBounds() const = 0;

    // Renderer side.
    void SetVisible(bool visible) { visible_ = visible; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool visible_ = false;
    mutable Matrix4x4 matrix_;
    mutable unsigned matrixVersion_ = ~0u;
    mutable bool hasMatrix_ = false;
};

}  // namespace platform
