// The asteroids in their three sizes and the two kinds of small rock.
#include "pictures/pictures.h"
#include "pictures/rock_body.h"
#include "pictures/rock_shard.h"
#include "render/picture_catalogue.h"

namespace assetgen {

namespace {

// All three asteroid sizes are the same brownish-grey stone; only the seed
// (and how fine the small bumps go, so they stay a few pixels wide) differ.
RockLook AsteroidLook(uint32_t seed, int frameSize) {
    RockLook look;
    look.seed = seed;
    look.stretch = {0.97f, 1.0f, 0.9f};
    look.axis = body3d::Normalize({0.3f, 1.0f, 0.25f});
    look.lumps = 0.15f;
    look.lumpScale = 1.4f;
    look.rough = 0.07f;
    look.roughScale = 4.0f;
    look.roughOctaves = frameSize >= 128 ? 5 : 4;
    look.craters = 16;
    look.craterMin = 0.08f;
    look.craterMax = 0.34f;
    look.craterDepth = 0.45f;
    look.dark = {0.24f, 0.2f, 0.17f, 1};
    look.light = {0.7f, 0.62f, 0.52f, 1};
    look.rim = {0.07f, 0.05f, 0.04f, 1};
    look.reach = 0.46f;
    return look;
}

// The rocks that drift in each galaxy from the start: darker, bluish-grey
// and lumpy, unlike the fresh reddish fragments a shot breaks off.
RockLook GalaxyRockLook() {
    RockLook look;
    look.seed = 2501;
    look.stretch = {1.0f, 0.8f, 0.86f};
    look.axis = body3d::Normalize({-0.4f, 1.0f, 0.3f});
    look.lumps = 0.26f;
    look.lumpScale = 1.7f;
    look.rough = 0.05f;
    look.roughScale = 3.0f;
    look.roughOctaves = 2;
    look.craters = 3;
    look.craterMin = 0.25f;
    look.craterMax = 0.4f;
    look.dark = {0.3f, 0.33f, 0.41f, 1};
    look.light = {0.52f, 0.57f, 0.68f, 1};
    look.specular = 0.22f;
    look.relief = 1.0f;
    look.colourScale = 1.5f;
    look.speckle = 0.02f;
    look.rim = {0.04f, 0.05f, 0.08f, 1};
    look.ambient = 0.2f;
    look.fill = 0.2f;
    look.reach = 0.4f;
    return look;
}

}  // namespace

Image MakeRockSheet(int index) {
    const auto& info = quorbital::kSheets[static_cast<size_t>(index)];
    switch (index) {
        case 5: return PaintRockBody(AsteroidLook(501, info.frameWidth), info.frameWidth, info.frames);
        case 6: return PaintRockBody(AsteroidLook(602, info.frameWidth), info.frameWidth, info.frames);
        case 7: return PaintRockBody(AsteroidLook(703, info.frameWidth), info.frameWidth, info.frames);
        case 8: return PaintRockShard(ShardLook{}, info.frameWidth, info.frames);
        case 25: return PaintRockBody(GalaxyRockLook(), info.frameWidth, info.frames);
        default: return PlainSheet(index);
    }
}

}  // namespace assetgen
