#include "pictures/crystal.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "noise.h"
#include "pictures/body3d.h"
#include "pictures/convex_body.h"

namespace assetgen {

namespace {

using body3d::Vec3;

constexpr int kSides = 6;
constexpr float kWaist = 0.18f;      // half-height of the six-sided waist, body units (apothem 1)
constexpr float kPyramid = 1.55f;    // height of each pyramid above the waist
constexpr float kRidgeBevel = 0.05f;
constexpr float kWaistBevel = 0.05f;
constexpr float kTipCut = 0.12f;
constexpr float kTilt = 0.3f;        // radians the top leans towards the viewer
constexpr float kLean = 0.14f;       // radians the axis leans to the side

ConvexBody GrowCrystal(uint32_t seed) {
    Random random(seed * 2654435761u + 11u);
    const float slope = std::atan2(1.0f, kPyramid);
    const float across = std::cos(slope), up = std::sin(slope);
    ConvexBody body;
    int upper[kSides], lower[kSides], side[kSides];
    for (int k = 0; k < kSides; ++k) {
        // Real crystals are never quite regular: each face sits at its own angle and depth.
        const float angle = body3d::kTwoPi * static_cast<float>(k) / kSides + random.Range(-0.09f, 0.09f);
        const float apothem = random.Range(0.92f, 1.08f);
        const Vec3 out{std::cos(angle), 0, std::sin(angle)};
        const float distance = apothem * across + kWaist * up;
        upper[k] = body.AddFace(out * across + Vec3{0, up, 0}, distance);
        lower[k] = body.AddFace(out * across - Vec3{0, up, 0}, distance);
        side[k] = body.AddFace(out, apothem);
    }
    for (int k = 0; k < kSides; ++k) {
        const int next = (k + 1) % kSides;
        body.AddBevel(upper[k], upper[next], kRidgeBevel);
        body.AddBevel(lower[k], lower[next], kRidgeBevel);
        body.AddBevel(upper[k], side[k], kWaistBevel);
        body.AddBevel(lower[k], side[k], kWaistBevel);
    }
    const float tip = kWaist + kPyramid - kTipCut;
    body.AddFace({0, 1, 0}, tip);
    body.AddFace({0, -1, 0}, tip);
    return body;
}

// Spin about the crystal's own axis, then the fixed lean that shows its top.
Vec3 Orient(Vec3 v, float spin) {
    v = body3d::Rotate(v, {0, 1, 0}, spin);
    v = body3d::Rotate(v, {1, 0, 0}, kTilt);
    return body3d::Rotate(v, {0, 0, 1}, kLean);
}

Vec3 Unorient(Vec3 v, float spin) {
    v = body3d::Rotate(v, {0, 0, 1}, -kLean);
    v = body3d::Rotate(v, {1, 0, 0}, -kTilt);
    return body3d::Rotate(v, {0, 1, 0}, -spin);
}

struct CrystalPixel {
    Color colour;
    float highlight;  // strength of the mirror highlight
};

CrystalPixel ShadeFacet(const CrystalLook& look, const ConvexHit& hit, Vec3 normal, Vec3 inside) {
    // Light caught inside the stone: soft bands that differ from facet to
    // facet and stay fixed to the crystal as it turns.
    const float h1 = Hash3(hit.face, 1, 3, look.seed), h2 = Hash3(hit.face, 5, 7, look.seed);
    const Vec3 band = body3d::Normalize({h1 - 0.5f, h2 - 0.5f, 0.4f});
    const float inner = 0.5f + 0.5f * std::sin(3.0f * body3d::Dot(inside, band) + 6.0f * h1);

    const float diffuse = body3d::Diffuse(normal);
    const float facing = std::max(0.0f, normal.z);
    float glow = 0.25f + 0.55f * diffuse + 0.2f * inner + 0.15f * (h2 - 0.5f);
    glow *= 0.75f + 0.25f * facing;
    Color c = Mix(look.deep, look.body, std::clamp(glow, 0.0f, 1.0f));
    const float highlight = body3d::Specular(normal, 40);
    c = body3d::Add(c, look.glint, 1.1f * highlight);
    constexpr float kEdgeWidth = 0.7f;  // pixels
    if (hit.edgeDistance < kEdgeWidth) c = body3d::Add(c, look.glint, 0.35f * (1 - hit.edgeDistance / kEdgeWidth));
    return {body3d::Clamped(c), highlight};
}

// A small four-armed sparkle where the light strikes hardest, drawn only on
// the crystal itself so the outline stays clean.
void AddSparkle(Image& sheet, int frame, int frameSize, int cx, int cy, float strength, const Color& glint) {
    constexpr int kArm = 3;
    const int top = frame * frameSize;
    for (int d = -kArm; d <= kArm; ++d) {
        const float fade = strength * (1 - static_cast<float>(std::abs(d)) / (kArm + 1));
        for (const auto& [x, y] : {std::pair{cx + d, cy}, std::pair{cx, cy + d}}) {
            if (x < 0 || y < 0 || x >= frameSize || y >= frameSize) continue;
            const Color under = sheet.Get(x, top + y);
            if (under.a < 0.5f) continue;  // the centre is visited twice: it shines brightest
            sheet.Set(x, top + y, body3d::Clamped(Mix(under, glint, fade)));
        }
    }
}

}  // namespace

Image PaintCrystal(const CrystalLook& look, int frameSize, int frames) {
    const ConvexBody body = GrowCrystal(look.seed);
    const std::vector<Vec3> corners = body.Corners();
    auto spinOf = [&](int f) { return body3d::kTwoPi * static_cast<float>(f) / static_cast<float>(frames); };
    float reach = 0;
    for (int f = 0; f < frames; ++f)
        reach = std::max(reach, ReachOnPicture(corners, [&](Vec3 p) { return Orient(p, spinOf(f)); }));
    const float scale = look.halfHeight / reach;

    Image sheet(frameSize, frameSize * frames);
    for (int f = 0; f < frames; ++f) {
        const float spin = spinOf(f);
        const std::vector<ConvexFace> placed = body.Placed([&](Vec3 n) { return Orient(n, spin); }, scale);
        float brightest = -1;
        int sparkX = 0, sparkY = 0;
        for (int py = 0; py < frameSize; ++py)
            for (int px = 0; px < frameSize; ++px) {
                const ConvexHit hit = CastConvex(placed, body3d::ViewX(px, frameSize), body3d::ViewY(py, frameSize));
                if (!hit.hit) continue;
                const Vec3 inside = Unorient(hit.point * (1 / scale), spin);
                const CrystalPixel pixel =
                    ShadeFacet(look, hit, placed[static_cast<size_t>(hit.face)].normal, inside);
                sheet.Set(px, f * frameSize + py, pixel.colour);
                if (pixel.highlight > brightest) {
                    brightest = pixel.highlight;
                    sparkX = px;
                    sparkY = py;
                }
            }
        body3d::DarkenOutline(sheet, f, frameSize, frameSize, Scale(look.deep, 0.5f), 0.7f);
        AddSparkle(sheet, f, frameSize, sparkX, sparkY, 0.45f + 0.55f * brightest, look.glint);
    }
    return sheet;
}

}  // namespace assetgen
