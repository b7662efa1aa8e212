/*
 * Enabled lights join the current engine's RenderSystem and leave it on disable, which also copes
 * with no engine or system.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/render/internal/RenderSystem.h"

namespace platform {

void Light::OnEnable() { Engine::Current().System<RenderSystem>().Add(*this); }

void Light::OnDisable() {
    if (auto* system = Engine::HasCurrent() ? Engine::Current().FindSystem<RenderSystem>() : nullptr)
        system->Remove(*this);
}

}  // namespace platform
