// The four backgrounds of the screens around play: the title with its menu,
// the quiet backdrop of the text pages, the congratulations picture and the
// end-of-game picture.
#pragma once

#include "image.h"

namespace assetgen {

// Where the main menu's highlight box stands: its left edge, its size and the
// tops of its five positions, from PLAY IT down to EXIT IT. The title
// picture paints each entry centred in the box.
constexpr int kMenuBoxX = 513;
constexpr int kMenuBoxWidth = 230;
constexpr int kMenuBoxHeight = 35;
constexpr int kMenuFirstY = 214;
constexpr int kMenuStep = 23;
constexpr int kMenuEntries = 5;
// The middle of the box at menu entry i (0 = PLAY IT), in picture
// coordinates where pixel (x, y) covers x..x+1 and y..y+1.
constexpr float MenuEntryCentreX() { return kMenuBoxX + kMenuBoxWidth / 2.0f; }
constexpr float MenuEntryCentreY(int i) { return kMenuFirstY + kMenuStep * i + kMenuBoxHeight / 2.0f; }

// The introduction text scrolls under the menu from this line down.
constexpr int kTitleQuietFromY = 335;
// The closing story scrolls under the congratulations from this line down.
constexpr int kCongratulationsQuietFromY = 435;

Image PaintTitlePicture();
Image PaintPagePicture();
Image PaintCongratulationsPicture();
Image PaintEndPicture();

}  // namespace assetgen
