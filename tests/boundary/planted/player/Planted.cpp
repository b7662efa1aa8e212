#include "player/Planted.h"

#include <string>

#include <glm/glm.hpp>
