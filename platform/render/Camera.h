#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector3.h"
#include "platform/render/Ray.h"

namespace platform {

class RenderTexture;

// A view into the scene. Cameras draw in ascending depth; a later one draws over the earlier ones inside its
// viewport. With a target texture it draws there instead of on the screen.
class Camera : public Behaviour {
public:
    enum class ClearFlags { SolidColor, DepthOnly };
    struct ViewportRect {
        float x = 0, y = 0, width = 1, height = 1;  // fractions of the target, from the lower left
    };

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.05f;
    float farClipPlane = 100;
    float depth = 0;
    ViewportRect rect;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    Color backgroundColor{0.01f, 0.01f, 0.015f, 1};
    int cullingMask = ~0;  // layers drawn
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in units
    RenderTexture* targetTexture = nullptr;

    // The enabled camera on an active object tagged "MainCamera"; nullptr when there is none.
    static Camera* main();

    // Size of what this camera draws into (its texture, else the screen) and its viewport in pixels.
    Vector2 targetSize() const;
    void pixelRect(int& x, int& y, int& width, int& height) const;
    float aspect() const;

    // World to clip space (GL clip depth -1..1).
    Matrix4x4 viewProjection() const;

    // Through a point in screen pixels (lower-left origin), starting on the near plane.
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    // Screen pixels and, in z, the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
