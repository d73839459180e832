// Thin metal plates in 3-D for tumbling debris: each plate is a flat outline
// with a thickness, placed in space, sampled finely once and then turned and
// splatted onto the frame with a depth test, lit from the screen's upper left.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "image.h"
#include "pictures/lit_surface.h"
#include "pictures/shape2d.h"

namespace assetgen {

struct PlateLook {
    Finish outside;     // the painted or bare skin
    Finish inside;      // the unpainted back
    Color stripe;       // paint band along the first straight edge
    float stripeWidth;  // 0 for none
    uint32_t seed;      // scorch pattern
};

struct Plate {
    std::vector<Point2> outline;  // in the plate's own plane, pixels
    Vec3 origin;                  // where the plane's (0, 0) sits in the piece
    Vec3 axisU, axisV;            // the plane's directions in the piece (unit, orthogonal)
    float thickness;
    PlateLook look;
    float bend = 0;            // curl of the skin across u: depth per pixel squared
    std::vector<Point2> seam;  // a riveted panel seam, two points in the plane (optional)
};

// A torn outline: the corners joined by straight edges where `straight[i]`
// (edge from corner i to i + 1) is set, by ragged ones elsewhere.
std::vector<Point2> TornOutline(const std::vector<Point2>& corners, const std::vector<bool>& straight,
                                float ragged, uint32_t seed);

// Renders the piece turned by `turn` (a rotation matrix, rows) into a square
// frame of `size` pixels, centred. Transparent where nothing is hit.
using Rotation = std::array<Vec3, 3>;
Image RenderPlates(const std::vector<Plate>& plates, const Rotation& turn, int size);

// Rotation by `radians` about the unit `axis`.
Rotation AxisRotation(Vec3 axis, float radians);
Rotation Compose(const Rotation& first, const Rotation& then);

}  // namespace assetgen
