#pragma once

#include <map>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/ui/IPointerHandler.h"

namespace player {

// A screen area that turns the drag of the pointers held on it into a look
// delta per frame: the mean movement, so two fingers turn as fast as one.
class FixedTouchField : public platform::Behaviour, public platform::IPointerHandler {
public:
    platform::Vector2 TouchDist;
    std::map<int, platform::Vector2> PointerOldPositions;
    bool Pressed = false;

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;

protected:
    void Update() override;
};

}  // namespace player
