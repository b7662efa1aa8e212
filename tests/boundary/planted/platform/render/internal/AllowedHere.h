#pragma once

#include <GLES3/gl3.h>
#include <glm/mat4x4.hpp>
