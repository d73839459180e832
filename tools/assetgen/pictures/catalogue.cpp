// Chooses the painter for each sheet and background.
#include "pictures/pictures.h"

#include <cmath>

#include "render/picture_catalogue.h"

namespace assetgen {

// Plain stand-in pictures: a lit disc per frame with a marker that turns with
// the frame number, so every sheet has its size, layout and key colour.
Image PlainSheet(int index) {
    const auto& info = quorbital::kSheets[static_cast<size_t>(index)];
    Image image(info.width(), info.height());
    // The sheet's index spread over the sheet count gives each plain sheet its own base colour.
    const float hue = static_cast<float>(index) / quorbital::kSheetCount;
    const Color base{0.4f + 0.5f * std::sin(hue * 6.28f), 0.5f + 0.4f * std::cos(hue * 9.0f), 0.6f, 1};
    for (int f = 0; f < info.frames; ++f) {
        // The frame's middle in pixel coordinates: a 32-wide frame gives 15.5, between the two
        // centre columns.
        const float cx = (info.frameWidth - 1) / 2.0f, cy = (info.frameHeight - 1) / 2.0f;
        const float radius = 0.42f * std::min(info.frameWidth, info.frameHeight);
        // The marker makes one full turn over the frames.
        const float angle = 6.2832f * f / std::max(1, info.frames);
        for (int y = 0; y < info.frameHeight; ++y)
            for (int x = 0; x < info.frameWidth; ++x) {
                const float dx = x - cx, dy = y - cy, d = std::sqrt(dx * dx + dy * dy);
                if (d > radius) continue;
                // Brighter towards the upper left, where dx and dy are negative. At the centre
                // light is 0.5. At dx = dy = -0.707 radius it is 0.5 + 0.5 * 1.414 / 1.5, about
                // 0.97.
                const float light = 0.5f + 0.5f * (-(dx + dy) / (radius * 1.5f));
                Color c = Scale(base, 0.4f + 0.6f * light);
                // The marker sits 0.6 radius out, straight above the centre on frame 0, because
                // image rows grow downwards.
                const float mx = std::sin(angle) * radius * 0.6f, my = -std::cos(angle) * radius * 0.6f;
                // The marker is a white disc about 0.22 radius across, since sqrt(0.05) is near
                // 0.22.
                if ((dx - mx) * (dx - mx) + (dy - my) * (dy - my) < radius * radius * 0.05f) c = {1, 1, 1, 1};
                // Frames stack downwards, and frame f starts at row f * frameHeight.
                image.Set(x, f * info.frameHeight + y, c);
            }
    }
    return image;
}

Image PlainBackground(int index) {
    Image image(quorbital::kBackgroundWidth, quorbital::kBackgroundHeight);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // t goes from 0 on the top row towards 1 at the bottom. Blue fades downwards, and red
            // grows downwards more for higher indices.
            const float t = static_cast<float>(y) / image.height();
            image.Set(x, y, {0.05f + 0.02f * index * t, 0.03f, 0.12f * (1 - t) + 0.04f, 1});
        }
    return image;
}

Image MakeSheet(int index) {
    switch (index) {
        // Each listed index picks its painter. Any index not listed falls back to the plain disc
        // sheet.
        case 17: case 18: case 31: return MakeFontSheet(index);
        case 23: return MakeLabelSheet();
        case 0: case 12: case 13: return MakeShipSheet(index);
        case 14: case 15: return MakeWreckSheet(index);
        case 1: case 2: case 3: case 28: case 29: return MakeShotSheet(index);
        case 24: return MakeStarSheet();
        case 30: return MakeMenuBoxSheet();
        case 9: case 10: case 11: case 16: return MakeExplosionSheet(index);
        case 5: case 6: case 7: case 8: case 25: return MakeRockSheet(index);
        case 19: case 20: case 21: case 22: case 27: return MakeMineralSheet(index);
        case 26: return MakeAlienSheet();
        default: return PlainSheet(index);
    }
}

Image MakeBackground(int index) {
    // Indices below 10 get space backgrounds, and all others get screen backgrounds.
    return index < 10 ? MakeSpaceBackground(index) : MakeScreenBackground(index);
}

}  // namespace assetgen
