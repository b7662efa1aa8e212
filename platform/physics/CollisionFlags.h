#pragma once

namespace platform {

// Which sides of a character controller touched something during a move.
enum CollisionFlags : int {
    CollisionNone = 0,
    CollisionSides = 1,
    CollisionAbove = 2,
    CollisionBelow = 4,
};

}  // namespace platform
