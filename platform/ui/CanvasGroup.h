#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// Settings for a whole panel: its widgets' opacity is multiplied by alpha (groups inside groups multiply),
// blocksRaycasts false lets the pointer through every widget of the panel, and interactable false turns off
// its buttons, toggles, sliders, dropdowns and text fields. The system reads it when it lays out and draws.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace platform
