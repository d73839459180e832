// The alien's shot: a green ball bristling with spikes, ray-marched as a
// small 3-D shape and lit from the upper left.
#pragma once

#include "image.h"

namespace assetgen {

// One frame of size x size pixels, the ball centred.
Image MakeSpikedBall(int size);

}  // namespace assetgen
