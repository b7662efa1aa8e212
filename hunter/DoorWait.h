#pragma once

#include "hunter/AIState.h"

namespace hunter {

// Her wait in front of a closed door: she stands for the wait, then the door
// opens and she walks on in the same frame.

// Only a closed door she may open holds her; an open one, or one barred to
// her, is left to her path.
bool DoorHoldsHer(bool doorOpen, bool enemyMayOpen);

// Counts the wait down by one frame; true in the frame it is over.
bool DoorWaitEnds(float& doorOpenTimer, float deltaTime);

// What she does once the door is open, by the state she waited in.
enum class AfterDoorWait {
    NewPatrolPoint,        // the point she was heading for is not resumed
    HeadForPlayer,
    ResumeNoiseChaseSoon,  // a tenth of a second later, if she still chases the noise
    StandStill,
};
AfterDoorWait AfterDoorWaitIn(AIState state);

}  // namespace hunter
