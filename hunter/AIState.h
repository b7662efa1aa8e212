#pragma once

#include <cstdint>

namespace hunter {

// The hunter's state. The values are stored and traced as integers; 5 is
// deliberately unused, and nothing enters `Injured`.
enum class AIState : std::int32_t {
    Patrolling = 0,
    ChasingSound = 1,
    AlertIdle = 2,
    ChasingPlayer = 3,
    Attacking = 4,
    Injured = 6,
    CrouchAttacking = 7,
};

}  // namespace hunter
