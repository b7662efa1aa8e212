#pragma once

namespace items {

// Whether the player's use, hide and swing presses (keys, the pad's buttons, clicks and touch buttons) reach
// the world. Not while the game is paused: the presses then work the pause panel, and nothing in the world is
// taken, opened or used. Every behaviour that turns such a press into an act asks here.
bool PressesReachTheWorld();

}  // namespace items
