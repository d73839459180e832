// A mineral crystal: a six-sided double pyramid with a short waist, its edges
// and tips filed into narrow bevels, glowing in its own colour and turning
// once about its long axis over the frames.
#pragma once

#include <cstdint>

#include "image.h"

namespace assetgen {

struct CrystalLook {
    uint32_t seed = 1;       // the small irregularities of this crystal
    Color deep;              // the colour inside and in shadow
    Color body;              // the colour of a lit facet
    Color glint;             // highlights, nearly white
    float halfHeight = 14.5f;  // pixels from the centre to the farthest tip
};

Image PaintCrystal(const CrystalLook& look, int frameSize, int frames);

}  // namespace assetgen
