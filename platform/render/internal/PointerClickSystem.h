#pragma once

#include <functional>

#include "platform/core/EngineSystem.h"
#include "platform/core/Vector3.h"

namespace platform {

// Clicks and taps on scene objects: a left press or a touch that begins where no widget takes it casts a ray
// from the main camera through the pointer, and every behaviour on the hit collider's object gets OnMouseDown.
// Runs after the widgets have seen the frame's pointer events.
class PointerClickSystem : public EngineSystem {
public:
    int order() const override { return 510; }
    void BeforeUpdate() override;

    // Tells whether a widget takes a press at a screen point; set by whoever owns the widgets.
    static void SetWidgetFilter(std::function<bool(Vector2)> takesPress) { widgetFilter_ = std::move(takesPress); }

    // Casts from the main camera and calls OnMouseDown on the hit object; false when nothing was hit.
    static bool ClickAt(Vector2 screenPoint);

private:
    static inline std::function<bool(Vector2)> widgetFilter_;
};

}  // namespace platform
