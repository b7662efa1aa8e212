#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/IPointerHandler.h"

namespace platform {

// The base of the widgets a player operates. Its state tints the target graphic: disabled when not
// interactable (its own flag, or an enclosing opacity group's), pressed while a pointer that went down on it
// is held, highlighted while the mouse is over it, otherwise normal.
class Selectable : public Behaviour, public IPointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };
    enum class Transition { None, ColorTint };
    struct ColorBlock {
        Color normalColor{1, 1, 1, 1};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1;
    };

    bool interactable = true;
    Graphic* targetGraphic = nullptr;  // the graphic on the same object when left unset
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool IsInteractable() const;
    State state() const;
    // Applies the state's tint to the target graphic; the system calls it before drawing.
    void RefreshTint();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

    // Keyboard focus moved to or away from this widget (a press elsewhere takes it away).
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    void Awake() override;
    void OnDisable() override;

private:
    int heldPointers_ = 0;
};

}  // namespace platform
