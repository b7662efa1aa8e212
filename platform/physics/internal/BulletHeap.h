#pragma once

#include "platform/core/internal/RecyclingHeap.h"

namespace platform {

// Where all of Bullet's memory comes from, set up before main so that no
// block is ever freed into a heap other than its own. A body that starts
// moving after a rest goes from the broadphase's tree of resting proxies to
// its tree of moving ones; the tree nodes that makes reuse freed ones.
RecyclingHeap& BulletHeap();

}  // namespace platform
