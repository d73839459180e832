// Small painting helpers shared by the backgrounds: light added on top of a
// picture, smooth ramps, a fade for the strips that carry text and a cheap
// half-resolution layer for soft gas.
#pragma once

#include <algorithm>
#include <cmath>

#include "image.h"

namespace assetgen {

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

inline float SmoothStep(float edge0, float edge1, float x) {
    const float t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

inline Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a}; }

// Adds light (stars, glows, gas) to an opaque picture.
inline void AddLight(Image& image, int x, int y, const Color& c, float k = 1.0f) {
    if (!image.Inside(x, y)) return;
    image.Set(x, y, Add(image.Get(x, y), Scale(c, k)));
}

// Lays c over the pixel with the given coverage, keeping the picture opaque.
inline void Cover(Image& image, int x, int y, const Color& c, float coverage) {
    if (!image.Inside(x, y)) return;
    Color mixed = Mix(image.Get(x, y), c, Clamp01(coverage));
    mixed.a = 1;
    image.Set(x, y, mixed);
}

// 1 above fromY, easing down to level at toY and below.
inline float Quiet(float fromY, float toY, float level, float y) {
    return 1 - (1 - level) * SmoothStep(fromY, toY, y);
}

// Paints a layer at half resolution with paint(x, y) taking full-size
// coordinates, enlarges it smoothly and lays it on image: the layer's alpha is
// how much of the light behind passes through (dust dims the stars) and its
// colour is the light it adds. Gas holds no detail finer than two pixels, so
// this quarters its cost.
template <typename Painter>
void LayHalfResolution(Image& image, Painter paint) {
    const int w = image.width() / 2 + 2, h = image.height() / 2 + 2;
    Image half(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) half.Set(x, y, paint(2.0f * x, 2.0f * y));
    for (int y = 0; y < image.height(); ++y) {
        const int hy = y / 2;
        const float fy = (y & 1) ? 0.5f : 0.0f;
        for (int x = 0; x < image.width(); ++x) {
            const int hx = x / 2;
            const float fx = (x & 1) ? 0.5f : 0.0f;
            const Color top = Mix(half.Get(hx, hy), half.Get(hx + 1, hy), fx);
            const Color bottom = Mix(half.Get(hx, hy + 1), half.Get(hx + 1, hy + 1), fx);
            const Color layer = Mix(top, bottom, fy);
            Color c = Add(Scale(image.Get(x, y), layer.a), layer);
            c.a = 1;
            image.Set(x, y, c);
        }
    }
}

}  // namespace assetgen
