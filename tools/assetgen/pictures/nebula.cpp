#include "pictures/nebula.h"

#include <cmath>

#include "noise.h"
#include "pictures/paint_tools.h"

namespace assetgen {

namespace {

// Fractal value noise keeps to about 0.3..0.8; stretched to 0..1.
float Stretch(float fbm) { return Clamp01((fbm - 0.3f) * 2.0f); }

// Where the gas may be: a slow noise, pulled towards the main cloud if the
// style places one.
float CloudMask(const NebulaStyle& s, float x, float y) {
    float m = Stretch(Fbm(x / (s.scale * 2.5f), y / (s.scale * 2.5f), s.depth + 7.7f, s.seed + 11, 3));
    if (s.reachX > 0 && s.reachY > 0) {
        const float dx = (x - s.centreX) / s.reachX, dy = (y - s.centreY) / s.reachY;
        m = 0.5f * m + 0.8f * std::exp(-(dx * dx + dy * dy));
    }
    const float threshold = 1.0f - s.coverage;
    return SmoothStep(threshold - 0.35f, threshold + 0.35f, m);
}

// Ridged noise: thin bright creases where the noise crosses its middle.
float Ridge(float n) { return 1.0f - std::fabs(2.0f * n - 1.0f); }

Color GasAt(const NebulaStyle& s, float x, float y) {
    const float px = x / s.scale, py = y / s.scale, pz = s.depth;
    // Two levels of domain warping turn blobs into swirls and filaments.
    const float qx = Fbm(px, py, pz, s.seed, 4) - 0.53f;
    const float qy = Fbm(px + 5.2f, py + 1.3f, pz + 2.1f, s.seed + 1, 4) - 0.53f;
    const float wx = px + s.warp * 3.0f * qx, wy = py + s.warp * 3.0f * qy;
    const float gas = Stretch(Fbm(wx, wy, pz + 3.7f, s.seed + 2, 6));
    const float mask = CloudMask(s, x, y);

    // A power of the noise rather than a threshold: soft edges, and a wide
    // range from thin veils to dense knots.
    const float density = mask * std::pow(gas, 2.6f);
    // Fine bright threads, only where the gas is already thick.
    const float ridge = Ridge(Stretch(Fbm(wx * 2.2f, wy * 2.2f, pz + 9.1f, s.seed + 3, 5)));
    const float wisps = mask * mask * std::pow(gas, 1.5f) * std::pow(ridge, 10.0f);
    const float hue = SmoothStep(0.1f, 0.9f, 0.5f + qx * 2.5f + 0.3f * density);
    const Color body = Mix(s.thin, s.thick, hue);

    Color light = Scale(body, 2.0f * density);
    light = Add(light, Scale(Mix(body, s.hot, 0.35f), 0.8f * wisps));
    light = Add(light, Scale(s.hot, 3.0f * std::pow(density, 4.0f)));
    if (s.centreGlow > 0 && s.reachX > 0) {
        const float dx = (x - s.centreX) / s.reachX, dy = (y - s.centreY) / s.reachY;
        const float near = std::exp(-4.0f * (dx * dx + dy * dy));
        light = Add(light, Scale(Mix(s.thick, s.hot, near), s.centreGlow * near * (0.3f + gas)));
    }
    light = Scale(light, s.brightness);

    // Dust: dark lanes following their own warped noise, strongest inside
    // the cloud where it blocks the glow behind it.
    const float lanes = Stretch(Fbm(wx * 1.3f + 3.3f, wy * 1.3f - 1.9f, pz + 5.5f, s.seed + 4, 5));
    const float dust = s.dust * SmoothStep(0.5f, 0.8f, lanes) * std::min(1.0f, mask * 1.5f + 0.2f);
    light = Scale(light, (1.0f - 0.9f * dust) * Quiet(s.quietFromY, s.quietToY, s.quietLevel, y));
    light.a = 1.0f - 0.85f * dust;
    return light;
}

// A point in the band's own frame: along its axis and across it, in pixels.
void BandFrame(const StarBandStyle& s, float x, float y, float& along, float& across) {
    const float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    along = ((x - s.x0) * dx + (y - s.y0) * dy) / len;
    across = ((x - s.x0) * dy - (y - s.y0) * dx) / len;
}

}  // namespace

void PaintNebula(Image& image, const NebulaStyle& style) {
    LayHalfResolution(image, [&](float x, float y) { return GasAt(style, x, y); });
}

float StarBandWeight(const StarBandStyle& s, float x, float y) {
    float along, across;
    BandFrame(s, x, y, along, across);
    // The band's edge wavers a little along its length.
    const float width = s.width * (0.75f + 0.5f * ValueNoise(along / 140.0f, 0.5f, 0.5f, s.seed + 2));
    return std::exp(-(across * across) / (width * width));
}

void PaintStarBandGlow(Image& image, const StarBandStyle& s) {
    LayHalfResolution(image, [&](float x, float y) {
        float along, across;
        BandFrame(s, x, y, along, across);
        const float w = StarBandWeight(s, x, y);
        // Star clouds and dust lanes stretched along the band.
        const float clouds = Stretch(Fbm(along / 70.0f, across / 30.0f, 0.5f, s.seed, 5));
        const float lanes = Stretch(Fbm(along / 160.0f, across / 28.0f, 2.5f, s.seed + 1, 5));
        const float dust = s.dust * SmoothStep(0.45f, 0.75f, lanes) * std::min(1.0f, w * 1.6f);
        const float quiet = Quiet(s.quietFromY, s.quietToY, s.quietLevel, y);
        Color c = Scale(s.glow, w * (0.3f + 1.4f * clouds * clouds) * (1.0f - dust) * quiet);
        c.a = 1.0f - 0.85f * dust;
        return c;
    });
}

}  // namespace assetgen
