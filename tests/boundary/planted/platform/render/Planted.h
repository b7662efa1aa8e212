/*
 * Reaches SDL two ways, by header and by forward declaration.
 */
#pragma once

#include <SDL.h>

struct SDL_Window;
