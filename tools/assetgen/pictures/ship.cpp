// The player's ship in its 32 headings, plain (sheet 0) and inside the violet
// (12) and orange (13) shield glows shown while it touches something.
#include <algorithm>
#include <cmath>

#include "pictures/pictures.h"
#include "pictures/ship_model.h"
#include "pictures/sprite_rim.h"

namespace assetgen {
namespace {

struct ShieldTint {
    Color inner;  // against the hull, almost white hot
    Color middle; // the shield's own colour
    Color outer;  // at the rim of the glow, dark but never black
};

constexpr float kShieldReach = 8.5f;    // how far the glow stands off the hull
constexpr float kShieldRadius = 31.5f;  // and the bubble it stays inside
constexpr float kShieldFalloff = 2.6f;  // pixels over which the glow dims by e

// Distance of every pixel to the nearest hull pixel (brute force: 64 x 64).
float DistanceToHull(const Image& frame, int x, int y) {
    float best = 1e9f;
    const int r = static_cast<int>(kShieldReach) + 1;
    for (int j = y - r; j <= y + r; ++j)
        for (int i = x - r; i <= x + r; ++i)
            if (SolidPixel(frame, i, j)) best = std::min(best, std::hypot(static_cast<float>(i - x), static_cast<float>(j - y)));
    return best;
}

// The glow is solid, keyed colour: bright against the hull, fading outward to
// a dim edge, with a faint sheen on the bubble's upper left towards the light.
Image WithShield(const Image& ship, const ShieldTint& tint) {
    Image out = ship;
    const float centre = kShipFrameSize / 2.0f;
    for (int y = 0; y < ship.height(); ++y)
        for (int x = 0; x < ship.width(); ++x) {
            if (SolidPixel(ship, x, y)) continue;
            const float dx = x + 0.5f - centre, dy = y + 0.5f - centre;
            if (std::hypot(dx, dy) > kShieldRadius) continue;
            const float d = DistanceToHull(ship, x, y);
            if (d > kShieldReach) continue;
            const float glow = std::exp(-(d - 1) / kShieldFalloff);
            Color c = glow > 0.45f ? Mix(tint.middle, tint.inner, (glow - 0.45f) / 0.55f)
                                   : Mix(tint.outer, tint.middle, glow / 0.45f);
            const float sheen = std::max(0.0f, -(dx + dy) / (kShieldRadius * 1.41f));
            c = Mix(c, tint.middle, 0.35f * sheen * (1 - glow));
            out.Set(x, y, {c.r, c.g, c.b, 1});
        }
    return out;
}

const ShieldTint kViolet{{0.96f, 0.80f, 1.0f, 1}, {0.62f, 0.26f, 0.92f, 1}, {0.16f, 0.04f, 0.26f, 1}};
const ShieldTint kOrange{{1.0f, 0.94f, 0.66f, 1}, {1.0f, 0.52f, 0.10f, 1}, {0.28f, 0.08f, 0.02f, 1}};

}  // namespace

Image MakeShipSheet(int index) {
    Image sheet(kShipFrameSize, kShipFrameSize * kShipHeadings);
    for (int heading = 0; heading < kShipHeadings; ++heading) {
        Image frame = WithDarkRim(RenderShipFrame(heading));
        if (index == 12) frame = WithShield(frame, kViolet);
        if (index == 13) frame = WithShield(frame, kOrange);
        sheet.Draw(frame, 0, heading * kShipFrameSize);
    }
    return sheet;
}

}  // namespace assetgen
