// The alien's rotor: a bolted green metal ring round the eye and three curved
// blades that sweep back from it, all turning together.
#pragma once

#include "image.h"

namespace assetgen {

struct RotorShape {
    float hubMiddle = 63;   // pixels from the centre to the middle of the ring
    float hubHalfWidth = 6;
    float bladeRoot = 56;   // blades start under the ring...
    float bladeTip = 97;    // ...and end just inside the frame
    float bladeWidth = 42;  // widest half-width of a blade's leading side, pixels
    float sweep = 0.6f;     // radians each blade's tip trails its root
};

// Colour of the ring or a blade at view point (x, y) (pixels from the centre,
// y up) with the rotor turned `spin` radians anticlockwise; false where
// neither is.
bool PaintRotor(const RotorShape& shape, float x, float y, float spin, Color& out);

}  // namespace assetgen
