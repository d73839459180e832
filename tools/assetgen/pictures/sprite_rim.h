// The dark outline rim that keeps colour-keyed sprites crisp on any
// background: softer on the lit upper-left side, deeper on the shadowed one.
#pragma once

#include "image.h"

namespace assetgen {

inline bool SolidPixel(const Image& frame, int x, int y) { return frame.Get(x, y).a >= 0.5f; }

inline Image WithDarkRim(const Image& frame, float litSide = 0.70f, float shadowSide = 0.45f) {
    Image out = frame;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            if (!SolidPixel(frame, x, y)) continue;
            const bool openLeftUp = !SolidPixel(frame, x - 1, y) || !SolidPixel(frame, x, y - 1);
            const bool openRightDown = !SolidPixel(frame, x + 1, y) || !SolidPixel(frame, x, y + 1);
            if (openRightDown) out.Set(x, y, Scale(frame.Get(x, y), shadowSide));
            else if (openLeftUp) out.Set(x, y, Scale(frame.Get(x, y), litSide));
        }
    return out;
}

}  // namespace assetgen
