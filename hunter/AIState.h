#pragma once

#include <cstdint>

namespace hunter {

// The hunter's state, stored as a 32-bit integer and traced by name; 5 is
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

// The state's name as traces show it.
constexpr const char* AIStateName(AIState state) {
    switch (state) {
        case AIState::Patrolling: return "Patrolling";
        case AIState::ChasingSound: return "ChasingSound";
        case AIState::AlertIdle: return "AlertIdle";
        case AIState::ChasingPlayer: return "ChasingPlayer";
        case AIState::Attacking: return "Attacking";
        case AIState::Injured: return "Injured";
        case AIState::CrouchAttacking: return "CrouchAttacking";
    }
    return "Unknown";
}

}  // namespace hunter
