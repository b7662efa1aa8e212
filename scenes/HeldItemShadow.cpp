#include "scenes/HeldItemShadow.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace scenes {

void HeldItemShadow::LateUpdate() {
    if (!blob || !feet) return;
    const platform::GameObject* held = nullptr;
    for (const platform::GameObject* item : heldItems)
        if (item->activeInHierarchy()) held = item;
    blob->SetEnabled(held != nullptr);
    if (!held) return;
    // Just above the floor, so it never flickers through the boards.
    const platform::Vector3 at = held->transform().position();
    blob->transform().SetPosition({at.x, feet->position().y + 0.015f, at.z});
}

}  // namespace scenes
