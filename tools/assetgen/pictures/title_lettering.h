// The display lettering of the title pictures: a squared typeface with cut
// corners, built from strokes on a 4 x 6 grid, painted as bevelled chrome or
// plain bright letters with an outline, a glow and a drop shadow.
#pragma once

#include <string>

#include "image.h"

namespace assetgen {

struct LetteringFinish {
    // The face reflects a sky above a horizon: top to horizon, then a dark
    // band under the horizon brightening to the ground colour at the bottom.
    Color sky{0.55f, 0.7f, 1.0f, 1};
    Color horizon{0.95f, 0.97f, 1.0f, 1};
    Color underHorizon{0.15f, 0.1f, 0.2f, 1};
    Color ground{0.95f, 0.65f, 0.35f, 1};
    float horizonAt = 0.52f;  // 0 top .. 1 bottom of the letters
    float bevel = 0.55f;      // share of the stroke's half width that slopes
    float shine = 0.8f;       // strength of the highlights
    Color outline{0.02f, 0.02f, 0.05f, 1};
    float outlineWidth = 2.0f;  // pixels
    Color glow{0.3f, 0.5f, 1.0f, 1};
    float glowRadius = 10.0f;   // pixels
    float glowStrength = 0.5f;
    float shadowX = 4, shadowY = 5, shadowStrength = 0.7f;
};

struct Lettering {
    float height = 80;   // height of the letters' ink in pixels
    float stroke = 1.1f; // stroke width in grid units (a letter is 4 wide, 6 high)
    float gap = 1.6f;    // space between letters in grid units, stroke included
    LetteringFinish finish;
};

struct TextBox {
    float left, top, right, bottom;
};

// The ink box the text would cover when centred on (centreX, centreY).
TextBox MeasureLettering(const std::string& text, float centreX, float centreY, const Lettering& style);

// Paints text (capital letters, space and "!") with its ink centred on
// (centreX, centreY).
void DrawLettering(Image& image, const std::string& text, float centreX, float centreY,
                   const Lettering& style);

}  // namespace assetgen
