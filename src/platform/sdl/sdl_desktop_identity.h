// How the game's window shows itself to the desktop: the window class (X11)
// or application id (Wayland) that ties it to its menu entry, and its icon.
#pragma once

#include <SDL.h>

#include <string>

namespace quorbital {

// Before SDL starts: names the game to the window system and the sound server.
void SetDesktopIdentity();

// Gives the window the picture in iconFile (a PNG); a missing or unreadable
// icon is reported on standard error and the window keeps the default one.
void SetWindowIcon(SDL_Window* window, const std::string& iconFile);

}  // namespace quorbital
