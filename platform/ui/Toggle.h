#pragma once

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

// An on/off switch flipped by a click. `graphic` (the check mark) is shown only while on.
class Toggle : public Selectable {
public:
    Graphic* graphic = nullptr;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged only when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void Start() override;

private:
    void ShowMark();
    bool isOn_ = true;
};

}  // namespace platform
