#pragma once

#include "platform/core/Behaviour.h"
#include "scenes/HouseDayCards.h"

namespace platform {
class Image;
}

namespace scenes {

// Paints its day's card the first time the card is shown, in the chosen
// language: the five cards take most of the time the house needs to open,
// and a run sees only the days it reaches.
class DayCardSprite : public platform::Behaviour {
public:
    int day = 1;
    HouseDayCards::Lettering lettering;
    platform::Image* image = nullptr;

protected:
    void OnEnable() override;
};

}  // namespace scenes
