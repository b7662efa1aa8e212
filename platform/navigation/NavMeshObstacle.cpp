/*
 * Keeps an obstacle registered with the navigation system for as long as it is enabled.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include "platform/core/Engine.h"
#include "platform/core/FieldSink.h"
#include "platform/navigation/internal/NavigationSystem.h"

namespace platform {

void NavMeshObstacle::OnEnable() { Engine::Current().System<NavigationSystem>().Add(*this); }

void NavMeshObstacle::OnDisable() {
    // At shutdown the engine may be gone already, leaving nothing to unregister from.
    if (Engine::HasCurrent()) Engine::Current().System<NavigationSystem>().Remove(*this);
}

void NavMeshObstacle::ExposeFields(FieldSink& sink) const { sink.Field("carving", carving); }

}  // namespace platform
