#pragma once

#include "platform/core/Behaviour.h"
#include "scenes/HouseDayCards.h"

namespace platform {
class Image;
}

namespace scenes {

// Has its day's card painted when the card is shown, in the chosen
// language: the five cards would take most of the time the house needs to
// open, and a run sees only the days it reaches.
class DayCardSprite : public platform::Behaviour {
public:
    int day = 1;
    HouseDayCards::Lettering lettering;
    platform::Image* image = nullptr;

protected:
    void OnEnable() override;
    // A card is shown for a few seconds once a day: its picture is not kept for drawing in between.
    void OnDisable() override;
};

}  // namespace scenes
