/*
 * Stateless rules for her wait at a door; the caller keeps timer and state.
 */
#include "hunter/DoorWait.h"

namespace hunter {

bool DoorHoldsHer(bool doorOpen, bool enemyMayOpen) { return !doorOpen && enemyMayOpen; }

// With 0.05 left, a 0.1 frame leaves -0.05 and ends the wait; exactly zero ends it too.
bool DoorWaitEnds(float& doorOpenTimer, float deltaTime) {
    doorOpenTimer -= deltaTime;
    return doorOpenTimer <= 0;
}

AfterDoorWait AfterDoorWaitIn(AIState state) {
    switch (state) {
        case AIState::Patrolling: return AfterDoorWait::NewPatrolPoint;
        case AIState::ChasingPlayer: return AfterDoorWait::HeadForPlayer;
        case AIState::ChasingSound: return AfterDoorWait::ResumeNoiseChaseSoon;
        default: return AfterDoorWait::StandStill;
    }
}

}  // namespace hunter
