// Explosions painted as a turbulent cloud: one or more fiery lobes grow fast,
// burn from white through yellow to orange, cool into grey-brown smoke lit
// from the upper left and thin into wisps until little is left. The sprites
// are colour-keyed, so the cloud fades by coverage: a blue-noise dither draws
// fewer of its pixels every frame.
#pragma once

#include <cstdint>
#include <vector>

#include "image.h"

namespace assetgen {

struct Lobe {
    float dx, dy;  // offset from the blast's centre, pixels
    float size;    // radius as a share of the blast's
    float delay;   // share of the animation before it ignites
};

struct Spark {
    float angle, speed;  // direction (radians) and reach as a share of the blast
    float life;          // share of the animation it glows for
};

struct BlastStyle {
    float radius;       // final radius of the main lobe, pixels
    float turbulence;   // how far the noise pushes the outline, share of the radius
    float noiseScale;   // billows across the radius
    float coolBy;       // share of the animation when the fire has turned to smoke
    float erodeFrom;    // share of the animation when the smoke starts to break up
    float heatBias;     // shifts the whole blast hotter (+) or redder (-)
    uint32_t seed;
    std::vector<Lobe> lobes;
    std::vector<Spark> sparks;
};

// Sparks flying out on random headings, drawn from the seed.
std::vector<Spark> ScatterSparks(int count, uint32_t seed);

// Paints the blast at time t (0 the flash, 1 the last wisp) centred at
// (cx, cy) into a size x size frame whose top row is `top` in `sheet`.
void PaintBlast(Image& sheet, int top, int size, float cx, float cy, const BlastStyle& style, float t);

// A glowing shock ring of radius r that dims and thins evenly as `fade` goes
// to 1.
void PaintShockRing(Image& sheet, int top, int size, float cx, float cy, float r, float fade, uint32_t seed);

// Chunks of wreckage flung out on random headings, drawn from the seed.
std::vector<Spark> ScatterDebris(int count, uint32_t seed);

// Paints the chunks at time t (0 to 1), flying out to about `reach` pixels.
void PaintDebris(Image& sheet, int top, int size, float cx, float cy, float reach, const std::vector<Spark>& chunks,
                 float t);

}  // namespace assetgen
