// Round rock bodies: a sphere pulled into a lumpy potato by 3-D fractal
// noise, pitted with craters, lit from the upper left and turned once about
// a tilted axis over the frames of a sheet.
//
// Every relief and colour depends only on the point of the body's own surface,
// so the last frame leads into the first without a seam.
#pragma once

#include <cstdint>

#include "image.h"
#include "pictures/body3d.h"

namespace assetgen {

struct RockLook {
    uint32_t seed = 1;
    body3d::Vec3 stretch{1, 1, 1};  // semi-axes of the body before its relief
    body3d::Vec3 axis{0, 1, 0};     // turning axis in view space (unit)

    // Relief, in shares of the body's radius.
    float lumps = 0.12f;        // the big bulges that shape the outline
    float lumpScale = 1.5f;
    float rough = 0.04f;        // the small bumps all over
    float roughScale = 5.0f;
    int roughOctaves = 4;
    int craters = 6;
    float craterMin = 0.15f;    // crater radii, as chords of the unit sphere
    float craterMax = 0.4f;
    float craterDepth = 0.35f;  // bowl depth as a share of the crater radius
    float relief = 1.5f;        // how much the lighting exaggerates the relief

    // Surface colours: the albedo wanders between dark and light.
    Color dark{0.25f, 0.22f, 0.2f, 1};
    Color light{0.55f, 0.5f, 0.45f, 1};
    float colourScale = 2.5f;
    float speckle = 0.08f;      // fine grain in the colour
    float craterShade = 0.25f;  // how much darker a crater floor is
    Color rim{0.06f, 0.05f, 0.05f, 1};

    float ambient = 0.14f;      // keeps the night side just visible
    float fill = 0.1f;          // faint light from the lower right that rounds the night side
    float specular = 0.15f;
    float shininess = 16;

    // Mean outline radius as a share of the frame size (shrunk if needed so
    // that no frame reaches the frame's edge).
    float reach = 0.45f;
};

// A sheet of `frames` square frames of side `frameSize`, the body turning by
// one full turn over them.
Image PaintRockBody(const RockLook& look, int frameSize, int frames);

}  // namespace assetgen
