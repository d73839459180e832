// Clouds of glowing gas and dark dust for the space backgrounds: domain-warped
// fractal noise shaded with a colour ramp, thinned out by a large-scale mask.
#pragma once

#include <cstdint>

#include "image.h"

namespace assetgen {

struct NebulaStyle {
    uint32_t seed = 1;
    Color thin{0.3f, 0.05f, 0.1f, 1};  // colour of the faint outer gas
    Color thick{0.6f, 0.2f, 0.4f, 1};  // colour where the gas is dense
    Color hot{0.7f, 0.8f, 1.0f, 1};    // the brightest cores
    float scale = 260;       // size of the large features in pixels
    float warp = 1.2f;       // how much the gas swirls (domain warp strength)
    float brightness = 0.35f;
    float coverage = 0.5f;   // 0..1, the share of the sky holding gas
    float dust = 0.5f;       // strength of the dark lanes, 0..1
    // Centre and reach (pixels) of the main cloud; reach 0 spreads it freely.
    float centreX = 400, centreY = 250, reachX = 0, reachY = 0;
    float centreGlow = 0;    // light around the centre, as of stars lighting the gas
    float depth = 0;         // third noise coordinate: another slice of gas
    // The gas fades out downwards from quietFromY to quietToY, where only
    // quietLevel of it is left: the strips that carry text stay calm.
    float quietFromY = 480, quietToY = 560, quietLevel = 0.1f;
};

// Dims what is already painted where dust lies and adds the gas's light.
void PaintNebula(Image& image, const NebulaStyle& style);

// A straight band of faint unresolved stars across the sky, torn by dust: the
// plane of the galaxy the player is in.
struct StarBandStyle {
    uint32_t seed = 1;
    float x0 = 0, y0 = 150, x1 = 800, y1 = 450;  // the band's axis
    float width = 90;                             // half width in pixels
    Color glow{0.16f, 0.14f, 0.12f, 1};
    float dust = 0.6f;
    float quietFromY = 480, quietToY = 560, quietLevel = 0.1f;
};

void PaintStarBandGlow(Image& image, const StarBandStyle& style);

// Distance-based weight of a point within the band (1 on the axis, 0 far out).
float StarBandWeight(const StarBandStyle& style, float x, float y);

}  // namespace assetgen
