#pragma once

#include "platform/core/internal/RecyclingHeap.h"

namespace platform {

// Where all of Detour's memory comes from, set up before main so that no
// block is ever freed into a heap other than its own. The tiles rebuilt as a
// door swings reuse the blocks of the tiles they replace.
RecyclingHeap& DetourHeap();

}  // namespace platform
