// Star fields and far-away galaxies for the space backgrounds.
#pragma once

#include <cstdint>

#include "image.h"
#include "pictures/nebula.h"

namespace assetgen {

struct StarFieldStyle {
    uint32_t seed = 1;
    int faint = 1400;   // barely visible specks
    int medium = 160;   // clear points
    int bright = 7;     // large stars with a glow and a cross
    float faintLevel = 0.22f;  // brightness scale of the faint ones
    float warmth = 0.5f;       // 0 bluish field .. 1 yellowish field
    // Below this y stars stay faint and small (dimmed to calmLevel): the
    // bottom line of the screen.
    int calmFromY = 545;
    float calmLevel = 0.5f;
    const StarBandStyle* band = nullptr;  // crowds part of the stars into the band
};

// The faint and medium stars; the bright ones are painted last, over the gas.
void PaintStars(Image& image, const StarFieldStyle& style);
void PaintBrightStars(Image& image, const StarFieldStyle& style);

// A loose group of young stars around (x, y).
void PaintStarCluster(Image& image, float x, float y, float radius, int count, uint32_t seed);

// A round point of light with a Gaussian profile (sigma in pixels).
void PaintPoint(Image& image, float x, float y, const Color& c, float intensity, float sigma);

// One bright star with a soft glow and a four-pointed cross.
void PaintBrightStar(Image& image, float x, float y, const Color& colour, float size);

struct DistantGalaxy {
    float x = 0, y = 0;
    float size = 40;      // radius of the visible disc in pixels
    float angle = 0;      // rotation of the major axis, radians
    float tilt = 0.5f;    // ratio of minor to major axis (seen at an angle)
    bool spiral = true;   // otherwise elliptical
    float brightness = 0.5f;
    float twist = 2.2f;   // how tightly the arms wind
    float falloff = 2.3f; // how fast the disc fades outwards
    Color core{1.0f, 0.85f, 0.6f, 1};
    Color arms{0.55f, 0.65f, 1.0f, 1};
    uint32_t seed = 1;
};

void PaintDistantGalaxy(Image& image, const DistantGalaxy& galaxy);

}  // namespace assetgen
