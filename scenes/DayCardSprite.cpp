#include "scenes/DayCardSprite.h"

#include "menus/GameLanguage.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/Image.h"

namespace scenes {

// Each showing takes the card in the language chosen by then.
void DayCardSprite::OnEnable() {
    if (!image) return;
    lettering.english = menus::GameLanguage::Current() == menus::Language::English;
    image->sprite = HouseDayCards::Card(day, lettering);
}

void DayCardSprite::OnDisable() {
    if (image) platform::Draw2D::ReleaseTexture(image->sprite);
}

}  // namespace scenes
