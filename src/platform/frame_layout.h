// Where and how the 800 x 600 picture is drawn in a window of any size.
#pragma once

#include <cstdint>

#include "storage/settings_file.h"

namespace quorbital {

struct FrameLayout {
    // The whole factor of the nearest-neighbour enlargement made first (1: none).
    int32_t factor = 1;
    // The step to the final size filters linearly; false when it is a plain
    // copy of the enlarged picture (pixel-exact).
    bool linear = false;
    // The picture's place in the drawable area, in pixels; the rest is black.
    int32_t x = 0, y = 0, width = 0, height = 0;
};

// Sharp: the largest whole factor that fits by nearest neighbour, then linear
// to the largest size that keeps the aspect; pixel-exact at a whole factor.
// Pixel: the largest whole factor alone, centred in a border. Smooth: linear
// all the way. A drawable smaller than the picture is always fitted linearly,
// since dropping rows and columns would drop parts of letters.
FrameLayout LayOutFrame(int32_t frameWidth, int32_t frameHeight, int32_t drawableWidth, int32_t drawableHeight,
                        ScaleMode mode);

}  // namespace quorbital
