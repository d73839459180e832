/*
 * Darkens the outline of one frame of a vertical sprite sheet in two passes over the frame's rows,
 * which start at frame * frameHeight. The first pass marks each drawn pixel (alpha at least 0.5)
 * that lacks one of its four neighbours. The second mixes only the marked pixels towards rim.
 */
#include "pictures/body3d.h"

#include <vector>

namespace assetgen::body3d {

void DarkenOutline(Image& sheet, int frame, int frameWidth, int frameHeight, const Color& rim,
                   float amount) {
    const int top = frame * frameHeight;
    auto drawn = [&](int x, int y) {
        // Pixels outside the frame count as undrawn, so any drawn pixel on the frame's border is
        // always edge.
        if (x < 0 || y < 0 || x >= frameWidth || y >= frameHeight) return false;
        return sheet.Get(x, top + y).a >= 0.5f;
    };
    // Decide first, paint after, so the outline stays one pixel thick.
    std::vector<char> edge(static_cast<size_t>(frameWidth) * frameHeight, 0);
    for (int y = 0; y < frameHeight; ++y)
        for (int x = 0; x < frameWidth; ++x)
            edge[static_cast<size_t>(y) * frameWidth + x] =
                drawn(x, y) && !(drawn(x - 1, y) && drawn(x + 1, y) && drawn(x, y - 1) && drawn(x, y + 1));
    for (int y = 0; y < frameHeight; ++y)
        for (int x = 0; x < frameWidth; ++x) {
            if (!edge[static_cast<size_t>(y) * frameWidth + x]) continue;
            Color c = Mix(sheet.Get(x, top + y), rim, amount);
            // Alpha is forced to 1 so a mixed pixel stays drawn.
            c.a = 1;
            sheet.Set(x, top + y, c);
        }
}

}  // namespace assetgen::body3d
