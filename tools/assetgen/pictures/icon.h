// The game's icon for the desktop's menu and the window: the player's ship
// climbing away from a blue planet, in a round patch of violet space.
#pragma once

#include <string>

#include "image.h"

namespace assetgen {

// The sizes the icon is drawn at, in pixels, each drawn on its own.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The icon at size x size pixels, with a transparent surround.
Image MakeIcon(int size);

// Writes quorbital-N.png for every size into dir (created when missing).
void WriteIcons(const std::string& dir);

}  // namespace assetgen
