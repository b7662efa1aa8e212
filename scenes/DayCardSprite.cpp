#include "scenes/DayCardSprite.h"

#include "menus/GameLanguage.h"
#include "platform/ui/Image.h"

namespace scenes {

// Each showing takes the card in the language chosen by then; each language's card is painted once.
void DayCardSprite::OnEnable() {
    if (!image) return;
    lettering.english = menus::GameLanguage::Current() == menus::Language::English;
    image->sprite = HouseDayCards::Card(day, lettering);
}

}  // namespace scenes
