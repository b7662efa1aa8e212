/*
 * Checks the watched objects each frame and, at the first one active in the hierarchy, requests
 * every clip and switches itself off.
 */
#include "scenes/SoundsAhead.h"

#include "content/sounds/Sounds.h"
#include "platform/core/GameObject.h"

namespace scenes {

void SoundsAhead::Update() {
    for (const platform::GameObject* object : watched) {
        if (!platform::Alive(object) || !object->activeInHierarchy()) continue;
        for (std::string_view clip : clips) content::Sounds::Get(clip);
        SetEnabled(false);
        return;
    }
}

}  // namespace scenes
