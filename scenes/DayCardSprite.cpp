#include "scenes/DayCardSprite.h"

#include "platform/ui/Image.h"

namespace scenes {

void DayCardSprite::OnEnable() {
    if (image && image->sprite == 0) image->sprite = HouseDayCards::Card(day, lettering);
}

}  // namespace scenes
