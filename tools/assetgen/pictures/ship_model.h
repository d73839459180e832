// The player's fighter as a small relief model, drawn from above pointing up
// in a 64 x 64 frame: a needle nose with the canopy, canards, swept wings
// ending in rails, twin engines with their glow. Its outline passes through
// the eight touch points the game samples around the hull in every heading.
#pragma once

#include <cstdint>

#include "image.h"

namespace assetgen {

enum class ShipPart : uint8_t { None, Hull, Panel, Stripe, Rail, Canopy, Nozzle, Flame };

struct ShipSample {
    float height = 0;  // above the hull's underside, in pixels
    ShipPart part = ShipPart::None;
};

inline constexpr int kShipFrameSize = 64;
inline constexpr int kShipHeadings = 32;
inline constexpr float kShipTurnDegrees = 11.25f;

// The model pointing up, in frame pixels (pixel (x, y) covers [x, x+1) x [y, y+1)).
ShipSample SampleShipModel(float x, float y);

// Frame `heading` of the ship: the model turned clockwise by 11.25 degrees per
// heading about the frame centre and lit from the upper left of the screen.
// Transparent pixels have alpha 0, all others alpha 1.
Image RenderShipFrame(int heading);

// The same model turned clockwise by any angle, drawn into a size x size
// frame (the 64-pixel frame scaled), for pictures larger than the sprite.
Image RenderShipPicture(float degrees, int size);

}  // namespace assetgen
