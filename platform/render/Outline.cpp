/*
 * An enabled outline is registered with the current engine's RenderSystem; disabling removes it if
 * engine and system still exist.
 */
#include "platform/render/Outline.h"

#include "platform/core/Engine.h"
#include "platform/render/internal/RenderSystem.h"

namespace platform {

void Outline::OnEnable() { Engine::Current().System<RenderSystem>().Add(*this); }

void Outline::OnDisable() {
    if (auto* system = Engine::HasCurrent() ? Engine::Current().FindSystem<RenderSystem>() : nullptr)
        system->Remove(*this);
}

}  // namespace platform
