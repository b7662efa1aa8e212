/*
 * Works out widget rectangles by climbing to the nearest canvas, or to the root object if there is
 * none, and resolving each parent before its child. Nothing is cached, so a changed anchor or size
 * shows in the next call. Results stay in canvas units until worldRect multiplies them by the
 * canvas scale.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace platform {

// The pivot is left as it is, so set it separately if position should place a corner.
void RectTransform::SetFixed(Vector2 anchor, Vector2 size, Vector2 position) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

void RectTransform::SetStretch(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // In a parent 200 wide, left 10 and right 30 give a size change of -40 and an offset of -10:
    // width 160, centre 90, so x runs from 10 to 170.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Rect RectTransform::Resolve(const Rect& parent) const {
    const Vector2 size = parent.size();
    const Vector2 aMin{parent.min.x + size.x * anchorMin.x, parent.min.y + size.y * anchorMin.y};
    const Vector2 aMax{parent.min.x + size.x * anchorMax.x, parent.min.y + size.y * anchorMax.y};
    // When both anchors coincide their difference is zero and sizeDelta is the whole size.
    const Vector2 own = aMax - aMin + sizeDelta;
    const Vector2 pivotAt{aMin.x + (aMax.x - aMin.x) * pivot.x + anchoredPosition.x,
                          aMin.y + (aMax.y - aMin.y) * pivot.y + anchoredPosition.y};
    const Vector2 min{pivotAt.x - own.x * pivot.x, pivotAt.y - own.y * pivot.y};
    return {min, min + own};
}

Rect RectTransform::CanvasRectOf(const GameObject& object, const Canvas** canvas) {
    // A canvas ends the climb with its root rectangle; a RectTransform on the same object is not
    // consulted.
    if (const auto* own = object.GetComponent<Canvas>()) {
        if (canvas) *canvas = own;
        return own->RootRect();
    }
    Rect parentRect;
    if (const Transform* parent = object.transform().parent()) {
        parentRect = CanvasRectOf(parent->gameObject(), canvas);
    } else {
        if (canvas) *canvas = nullptr;
        parentRect = {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
    }
    const auto* rt = object.GetComponent<RectTransform>();
    return rt ? rt->Resolve(parentRect) : parentRect;
}

Rect RectTransform::rect() const {
    const Rect r = CanvasRectOf(gameObject());
    const Vector2 at{r.min.x + r.width() * pivot.x, r.min.y + r.height() * pivot.y};
    return {r.min - at, r.max - at};
}

Rect RectTransform::worldRect() const {
    const Canvas* canvas = nullptr;
    const Rect r = CanvasRectOf(gameObject(), &canvas);
    const float s = canvas ? canvas->EffectiveScale() : 1;
    return {r.min * s, r.max * s};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& localPoint) const {
    const Canvas* canvas = nullptr;
    const Rect r = CanvasRectOf(gameObject(), &canvas);
    // Without a canvas, localPoint is left unchanged.
    if (!canvas) return false;
    const Vector2 at{r.min.x + r.width() * pivot.x, r.min.y + r.height() * pivot.y};
    localPoint = screenPoint / canvas->EffectiveScale() - at;
    return true;
}

}  // namespace platform
