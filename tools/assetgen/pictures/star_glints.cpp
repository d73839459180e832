// The background stars (sheet 24): five 7 x 7 glints, white, blue, cyan,
// orange and grey, each a bright core with short cross-shaped rays.
#include <cmath>

#include "pictures/glow_field.h"
#include "pictures/pictures.h"

namespace assetgen {
namespace {

constexpr int kGlint = 7;
constexpr float kCentre = kGlint / 2.0f;

float GlintField(float x, float y) {
    const float dx = std::fabs(x - kCentre), dy = std::fabs(y - kCentre);
    const float core = std::exp(-(dx * dx + dy * dy) / 1.1f);
    // Thin rays along the axes, fading towards the frame's edge.
    const float rays = std::exp(-dy * dy / 0.25f) * std::exp(-dx / 2.0f) + std::exp(-dx * dx / 0.25f) * std::exp(-dy / 2.0f);
    return core + 0.75f * rays;
}

ColorRamp Tinted(Color tint) {
    return {Scale(tint, 0.35f), Scale(tint, 0.75f), tint, Mix(tint, {1, 1, 1, 1}, 0.75f)};
}

struct Glint {
    Color tint;
    float hottest;  // field value that turns white: the grey star never does
};

}  // namespace

Image MakeStarSheet() {
    const Glint glints[] = {{{0.92f, 0.92f, 0.96f, 1}, 1.0f}, {{0.40f, 0.55f, 1.0f, 1}, 1.0f},
                            {{0.35f, 0.95f, 1.0f, 1}, 1.0f},  {{1.0f, 0.62f, 0.22f, 1}, 1.0f},
                            {{0.58f, 0.58f, 0.62f, 1}, 1.6f}};
    Image sheet(kGlint, kGlint * 5);
    int top = 0;
    for (const Glint& g : glints) {
        PaintGlow(sheet, top, kGlint, kGlint, GlintField, Tinted(g.tint), 0.2f, g.hottest);
        top += kGlint;
    }
    return sheet;
}

}  // namespace assetgen
