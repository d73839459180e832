// The keys the game knows, as SDL sees them.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace quorbital {

// The game's key code for an SDL key, or -1 for a key the game does not use.
// Either Ctrl key is Ctrl; letters and digits of the main keyboard only.
int32_t GameKeyFromSdl(SDL_Keycode key);

// Whether the game's key is held, from SDL's keyboard state.
bool SdlKeyHeld(int32_t gameKey);

}  // namespace quorbital
