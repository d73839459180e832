// Creating the SDL renderer that shows the game's frames, as chosen.
#pragma once

#include <SDL.h>

#include "platform/renderer_choice.h"

namespace quorbital {

// The renderer for the window, or null with SDL's error set.
SDL_Renderer* CreateGameRenderer(SDL_Window* window, RendererChoice choice);

}  // namespace quorbital
