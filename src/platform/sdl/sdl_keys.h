// The keys the game knows, as SDL sees them.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace quorbital {

// The game's key code for a key press, or -1 for a key the game does not
// use. Either Ctrl key is Ctrl. The digits are the main keyboard's number row
// wherever a layout puts other signs on it (AZERTY's "&" key is 1), as a
// keyboard's own key codes have them; letters come as typed text instead.
int32_t GameKeyFromSdl(const SDL_Keysym& key);

// The game's key code for a typed character: a letter of any keyboard layout
// as its upper-case key code, or -1. Digits and space come as key presses.
int32_t GameKeyFromText(char c);

// Whether the game's key is held, from SDL's keyboard state.
bool SdlKeyHeld(int32_t gameKey);

}  // namespace quorbital
