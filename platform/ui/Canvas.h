#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Rect.h"

namespace platform {

// The root of a screen-space overlay: its object covers the whole screen and every widget below it is laid
// out inside that rectangle. Canvases draw in ascending sortOrder (ties: the one enabled first is below), on
// top of the 3D scene. A canvas nested under another canvas is drawn as its own root.
class Canvas : public Behaviour {
public:
    int sortOrder = 0;
    // Canvas units per screen pixel are 1 / scaleFactor. With a reference resolution the factor follows the
    // screen size, blending the width and height ratios (0 = width only, 1 = height only) geometrically.
    float scaleFactor = 1;
    Vector2 referenceResolution;  // (0, 0): keep scaleFactor
    float matchWidthOrHeight = 0.5f;

    float EffectiveScale() const;
    // The whole screen in canvas units.
    Rect RootRect() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
