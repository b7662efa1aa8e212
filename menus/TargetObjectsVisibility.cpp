/*
 * Applies the stored visibility flags once, at the start, to at most three objects; objects past
 * the third are left as they were.
 */
#include "menus/TargetObjectsVisibility.h"

#include <algorithm>

#include "menus/ObjectsVisibilityData.h"
#include "platform/core/GameObject.h"

namespace menus {

void TargetObjectsVisibility::Start() {
    const ObjectsVisibilityData data = ObjectsVisibilityData::Load(SaveKey, true);
    const int used = std::min(static_cast<int>(targetObjects.size()), 3);
    for (int i = 0; i < used; ++i)
        if (targetObjects[i]) targetObjects[i]->SetActive(data.visibleStates[i]);
}

}  // namespace menus
