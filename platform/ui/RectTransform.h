#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/ui/Rect.h"

namespace platform {

class Canvas;

// A widget's rectangle relative to its parent's: the anchors pick a sub-rectangle of the parent (0 to 1 on each
// axis), sizeDelta is added to that sub-rectangle's size, and anchoredPosition places the pivot relative to the
// anchors' own pivot point. Values are canvas units. An object under a canvas without one fills its parent.
class RectTransform : public Behaviour {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition;

    // Anchors at one point and the given size, centred on the pivot.
    void SetFixed(Vector2 anchor, Vector2 size, Vector2 position = {});
    // Anchors at the parent's corners: the rectangle follows the parent with the given margins.
    void SetStretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle inside a parent rectangle (both canvas units).
    Rect Resolve(const Rect& parent) const;
    // Canvas units of the rectangle relative to the pivot (the pivot is (0, 0)).
    Rect rect() const;
    // Screen pixels, origin lower left.
    Rect worldRect() const;
    // The screen point in this rectangle's units relative to its pivot; false when the object is on no canvas.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const;

    // The object's rectangle in canvas units and the canvas it is on (nullptr: the screen at scale 1).
    static Rect CanvasRectOf(const GameObject& object, const Canvas** canvas = nullptr);
};

}  // namespace platform
