#include "scenes/DayCardSprite.h"

#include "platform/ui/Image.h"
#include "scenes/HouseDayCards.h"

namespace scenes {

void DayCardSprite::OnEnable() {
    if (image && image->sprite == 0) image->sprite = HouseDayCards::Card(day);
}

}  // namespace scenes
