/*
 * Calls Follow once a frame on each listed text that is alive and active in the hierarchy.
 */
#include "menus/TextTranslator.h"

#include "menus/TranslatedText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace menus {

void TextTranslator::LateUpdate() {
    for (TranslatedText* text : texts)
        if (platform::Alive(text) && text->gameObject().activeInHierarchy()) text->Follow();
}

}  // namespace menus
