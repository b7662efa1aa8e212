#pragma once

#include "platform/core/Vector3.h"
#include "platform/physics/internal/PhysicsWorld.h"
