// Glowing sprites painted from an intensity field: where the field is above
// a threshold the pixel is drawn, and its colour comes from a ramp from the
// dim edge to the white-hot core. Sampled 4 x 4 per pixel so the keyed
// outline stays smooth.
#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "image.h"

namespace assetgen {

// Colours at evenly spaced heats from 0 to 1.
class ColorRamp {
public:
    ColorRamp(std::initializer_list<Color> stops) : stops_(stops) {}
    Color At(float heat) const {
        const float t = std::clamp(heat, 0.0f, 1.0f) * static_cast<float>(stops_.size() - 1);
        const size_t i = std::min(static_cast<size_t>(t), stops_.size() - 2);
        return Mix(stops_[i], stops_[i + 1], t - static_cast<float>(i));
    }

private:
    std::vector<Color> stops_;
};

// Paints field(x, y) (frame pixels, continuous) into a w x h frame at (0, top)
// of `sheet`: drawn where at least half the sub-samples pass `threshold`, the
// heat rising from 0 at the threshold to 1 at `full`.
template <typename Field>
void PaintGlow(Image& sheet, int top, int w, int h, const Field& field, const ColorRamp& ramp, float threshold,
               float full) {
    constexpr int kSub = 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            int passed = 0;
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i) {
                    const float v = field(x + (i + 0.5f) / kSub, y + (j + 0.5f) / kSub);
                    if (v < threshold) continue;
                    sum += v;
                    ++passed;
                }
            if (passed * 2 < kSub * kSub) continue;
            const float heat = (sum / passed - threshold) / (full - threshold);
            const Color c = ramp.At(heat);
            sheet.Set(x, top + y, {c.r, c.g, c.b, 1});
        }
}

}  // namespace assetgen
