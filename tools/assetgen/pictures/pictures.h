// Every sheet and background of the game, painted from code.
#pragma once

#include "image.h"

namespace assetgen {

// Sheet n of the catalogue (not 4), in its exact size and layout.
Image MakeSheet(int index);
// Background n, 800 x 600.
Image MakeBackground(int index);

// The painters, one per family of pictures (each in its own file).
Image MakeFontSheet(int index);       // 17, 18, 31: the bitmap fonts
Image MakeLabelSheet();               // 23: the power-up labels
Image MakeShipSheet(int index);       // 0, 12, 13: the ship, plain and shielded
Image MakeWreckSheet(int index);      // 14, 15: wreck pieces
Image MakeShotSheet(int index);       // 1, 2, 3, 28, 29: shots and the alien's shot
Image MakeStarSheet();                // 24: background stars
Image MakeMenuBoxSheet();             // 30: the menu highlight box
Image MakeExplosionSheet(int index);  // 9, 10, 11, 16: puffs and the big explosion
Image MakeRockSheet(int index);       // 5, 6, 7, 8, 25: asteroids and rocks
Image MakeMineralSheet(int index);    // 19, 20, 21, 22, 27: mineral crystals
Image MakeAlienSheet();               // 26: the alien eye
Image MakeSpaceBackground(int index); // 0 to 9: the galaxies
Image MakeScreenBackground(int index);// 10 to 13: title, pages, congratulations, end

// A stand-in of the right size and layout, used until a family is painted.
Image PlainSheet(int index);
Image PlainBackground(int index);

}  // namespace assetgen
