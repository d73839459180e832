// A blue-noise threshold mask for fading colour-keyed sprites by coverage:
// a sprite has no alpha, so "70 % there" means drawing the pixels whose
// threshold lies below 0.7. Blue noise spreads the kept pixels evenly with no
// visible grid, and because the mask stays put from frame to frame, a cloud
// whose coverage falls loses more pixels every frame instead of flickering.
#pragma once

namespace assetgen {

// Threshold in (0, 1) for pixel (x, y); the mask tiles every 32 pixels.
float BlueNoise(int x, int y);

// True if a pixel at (x, y) with the given coverage (0 none, 1 solid) is drawn.
inline bool Covered(int x, int y, float coverage) { return coverage > BlueNoise(x, y); }

}  // namespace assetgen
