/*
 * Answers widget coverage queries through the current engine's UiSystem.
 */
#include "platform/ui/Ui.h"

#include "platform/core/Engine.h"
#include "platform/render/internal/PointerClickSystem.h"
#include "platform/ui/internal/UiSystem.h"

namespace platform {

std::vector<GameObject*> Ui::Raycast(Vector2 screenPoint) {
    // Without an engine or a UiSystem the result is simply empty.
    auto* system = Engine::HasCurrent() ? Engine::Current().FindSystem<UiSystem>() : nullptr;
    return system ? system->Raycast(screenPoint) : std::vector<GameObject*>{};
}

void Ui::KeepWidgetPressesOffTheScene() {
    // The engine is looked up at each call, not captured here.
    PointerClickSystem::SetWidgetFilter(
        [](Vector2 p) { return Engine::Current().System<UiSystem>().IsPointerOverWidget(p); });
}

}  // namespace platform
