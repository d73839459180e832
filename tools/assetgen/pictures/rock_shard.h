// A sharp-edged fragment of rock, as broken off an asteroid by a shot: a few
// flat fracture faces with a grainy surface, tumbling once over its frames.
#pragma once

#include <cstdint>

#include "image.h"
#include "pictures/body3d.h"

namespace assetgen {

struct ShardLook {
    uint32_t seed = 1;
    int faces = 12;
    body3d::Vec3 stretch{1, 0.62f, 0.75f};  // the fragment is longer than it is thick
    body3d::Vec3 axis{0.6f, 0.7f, 0.4f};    // tumbling axis, view space (normalised when used)
    Color dark{0.35f, 0.2f, 0.15f, 1};
    Color light{0.82f, 0.56f, 0.42f, 1};
    Color rim{0.12f, 0.06f, 0.05f, 1};
    float grain = 0.25f;      // how much the rough grain bends the light
    float ambient = 0.26f;
    float specular = 0.25f;
    float shininess = 20;
    float edgeGlint = 0.3f;   // light caught by the sharp edges
    float margin = 1.5f;      // pixels between the farthest corner and the frame's edge
};

Image PaintRockShard(const ShardLook& look, int frameSize, int frames);

}  // namespace assetgen
