// The main menu's highlight box (sheet 30): a glowing orange frame, 230 x 35,
// with a bevelled bar lit from the upper left, hollow so the menu entry
// painted on the title picture shows through.
#include <algorithm>
#include <cmath>

#include "pictures/lit_surface.h"
#include "pictures/pictures.h"
#include "render/picture_catalogue.h"

namespace assetgen {
namespace {

constexpr float kCorner = 5.0f;       // radius of the rounded corners
constexpr float kOuterGlow = 1.5f;    // dim halo outside the bar
constexpr float kBevel = 1.1f;        // each slanted face of the bar
constexpr float kBarTop = 1.6f;       // the flat top of the bar
constexpr float kInnerGlow = 1.3f;    // light spilling inwards
constexpr float kBarStart = kOuterGlow;
constexpr float kBarEnd = kBarStart + 2 * kBevel + kBarTop;
constexpr float kFrameEnd = kBarEnd + kInnerGlow;

struct Edge {
    float depth;   // distance in from the box's outline
    Vec3 outward;  // the outline's outward direction on screen
};

// Distance inside a rounded rectangle and the direction out of it.
Edge EdgeOf(float x, float y, float w, float h) {
    const float hx = w / 2 - kCorner, hy = h / 2 - kCorner;
    const float px = x - w / 2, py = y - h / 2;
    const float qx = std::fabs(px) - hx, qy = std::fabs(py) - hy;
    if (qx > 0 && qy > 0) {
        const float r = std::hypot(qx, qy);
        return {kCorner - r, Normalize({std::copysign(qx, px), std::copysign(qy, py), 0})};
    }
    if (qx > qy) return {kCorner - qx, {std::copysign(1.0f, px), 0, 0}};
    return {kCorner - qy, {0, std::copysign(1.0f, py), 0}};
}

const Finish kBar{{1.0f, 0.50f, 0.08f, 1}, 0.25f, 0.85f, 0.9f, 16, 0.15f};
const Color kGlowBright{1.0f, 0.55f, 0.12f, 1};
const Color kGlowDim{0.45f, 0.14f, 0.02f, 1};

// Colour at a depth into the frame; alpha 0 inside the hollow.
Color FrameColor(const Edge& e) {
    if (e.depth < 0 || e.depth >= kFrameEnd) return {0, 0, 0, 0};
    if (e.depth < kBarStart) return Mix(kGlowDim, kGlowBright, e.depth / kOuterGlow);
    if (e.depth >= kBarEnd) return Mix(kGlowBright, kGlowDim, (e.depth - kBarEnd) / kInnerGlow);
    const float into = e.depth - kBarStart;
    Vec3 normal{0, 0, 1};
    if (into < kBevel) normal = Normalize(e.outward + Vec3{0, 0, 0.7f});
    else if (into >= kBevel + kBarTop) normal = Normalize(e.outward * -1 + Vec3{0, 0, 0.7f});
    return ShadeFinish(kBar, normal);
}

}  // namespace

Image MakeMenuBoxSheet() {
    const auto& info = quorbital::kSheets[30];
    const float w = static_cast<float>(info.frameWidth), h = static_cast<float>(info.frameHeight);
    Image sheet(info.frameWidth, info.frameHeight);
    constexpr int kSub = 4;
    for (int y = 0; y < info.frameHeight; ++y)
        for (int x = 0; x < info.frameWidth; ++x) {
            Color sum{0, 0, 0, 0};
            int covered = 0;
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i) {
                    const Color c = FrameColor(EdgeOf(x + (i + 0.5f) / kSub, y + (j + 0.5f) / kSub, w, h));
                    if (c.a == 0) continue;
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
                    ++covered;
                }
            if (covered * 2 >= kSub * kSub) sheet.Set(x, y, {sum.r / covered, sum.g / covered, sum.b / covered, 1});
        }
    return sheet;
}

}  // namespace assetgen
