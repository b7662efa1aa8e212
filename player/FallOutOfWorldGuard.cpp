#include "player/FallOutOfWorldGuard.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "player/PlayerMovement.h"

namespace player {

void FallOutOfWorldGuard::Start() {
    startPosition_ = transform().position();
    if (!playerMovement) playerMovement = gameObject().GetComponent<PlayerMovement>();
}

void FallOutOfWorldGuard::LateUpdate() {
    if (transform().position().y >= killHeight) return;
    const platform::Vector3 spawn = spawnPoint ? spawnPoint->position() : startPosition_;
    char below[32];
    std::snprintf(below, sizeof below, "%.1f", killHeight);
    platform::Log::Warning(gameObject().name() + " fell below y = " + below + "; put back at the spawn point");
    transform().SetPosition(spawn);
    // The landing at the spawn point counts as a short drop: it ends the
    // falling sound but neither hurts nor stands a crouched player up.
    if (playerMovement) playerMovement->airTime = std::min(playerMovement->airTime, playerMovement->autoStandThreshold);
}

}  // namespace player
