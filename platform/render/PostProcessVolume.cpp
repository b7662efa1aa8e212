/*
 * Keeps the RenderSystem's set of volumes in step with enabling and disabling; removal is skipped
 * when no engine or system remains.
 */
#include "platform/render/PostProcessVolume.h"

#include "platform/core/Engine.h"
#include "platform/render/internal/RenderSystem.h"

namespace platform {

void PostProcessVolume::OnEnable() { Engine::Current().System<RenderSystem>().Add(*this); }

void PostProcessVolume::OnDisable() {
    if (auto* system = Engine::HasCurrent() ? Engine::Current().FindSystem<RenderSystem>() : nullptr)
        system->Remove(*this);
}

}  // namespace platform
