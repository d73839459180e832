/*
 * Builds a rock fragment as a convex body cut by fracture planes and paints it tumbling once over
 * a vertical sheet of square frames. BreakOff makes the planes once from the seed, so every frame
 * shows the same body. PaintRockShard first measures the farthest corner over all frames to fix a
 * single scale, then casts one ray per pixel into the turned body. ShadeShard lights each hit with
 * a grain-bent normal, a per-face tint and a glint near edges.
 */
#include "pictures/rock_shard.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "noise.h"
#include "pictures/convex_body.h"

namespace assetgen {

namespace {

using body3d::Vec3;

constexpr float kGoldenAngle = 2.39996323f;
constexpr float kGrainScale = 3.0f;  // grain features per body radius

// Fracture planes spread evenly round the fragment, each nudged at random and
// cut at a random depth of an elongated body.
ConvexBody BreakOff(const ShardLook& look) {
    Random random(look.seed * 104729u + 3u);
    ConvexBody body;
    for (int i = 0; i < look.faces; ++i) {
        // y runs evenly between the poles, and together with the golden angle this spreads the
        // face normals evenly over the sphere. For 12 faces, i = 0 gives y ≈ 0.917 and i = 11
        // gives y ≈ -0.917, so |y| < 1 and the square root is never of a negative number.
        const float y = 1 - 2 * (static_cast<float>(i) + 0.5f) / static_cast<float>(look.faces);
        const float ring = std::sqrt(1 - y * y), angle = kGoldenAngle * static_cast<float>(i);
        const Vec3 nudge{random.Range(-0.3f, 0.3f), random.Range(-0.3f, 0.3f), random.Range(-0.3f, 0.3f)};
        const Vec3 n = body3d::Normalize(Vec3{ring * std::cos(angle), y, ring * std::sin(angle)} + nudge);
        const Vec3 s{n.x * look.stretch.x, n.y * look.stretch.y, n.z * look.stretch.z};
        // The length of the normal scaled by the stretch is the distance at which a plane with
        // that normal touches the stretched ellipsoid. Multiplying by 0.78 to 1 cuts each face a
        // little deeper than that.
        body.AddFace(n, body3d::Length(s) * random.Range(0.78f, 1.0f));
    }
    body.Recentre();
    return body;
}

float Grain(Vec3 p, uint32_t seed) {
    const Vec3 q = p * kGrainScale;
    return Fbm(q.x, q.y, q.z, seed, 2);
}

// Slope of the grain in body space, for bending the facet's normal.
Vec3 GrainSlope(Vec3 p, uint32_t seed) {
    // Forward differences over 0.04 body units; each call costs four Grain evaluations.
    constexpr float kStep = 0.04f;
    const float g = Grain(p, seed);
    return Vec3{Grain(p + Vec3{kStep, 0, 0}, seed) - g, Grain(p + Vec3{0, kStep, 0}, seed) - g,
                Grain(p + Vec3{0, 0, kStep}, seed) - g} *
           (1 / kStep);
}

Color ShadeShard(const ShardLook& look, const body3d::Turn& turn, const ConvexHit& hit, Vec3 faceNormal,
                 float scale) {
    // hit.point is in frame pixels. Dividing by scale and undoing the turn gives body space, so
    // the grain stays fixed to the rock as it turns.
    const Vec3 p = turn.Undo(hit.point * (1 / scale));
    const Vec3 slope = turn.Apply(GrainSlope(p, look.seed + 5));
    // Removes the part of the slope along the face normal, so only its tilt across the facet bends
    // the light.
    const Vec3 across = slope - faceNormal * body3d::Dot(slope, faceNormal);
    const Vec3 normal = body3d::Normalize(faceNormal - across * look.grain);

    // Each fracture face has its own tint, as freshly broken stone does.
    const float faceTint = Hash3(hit.face, 7, 11, look.seed);
    // The grain is sampled at half scale, so colour patches are broader than the bumps that bend
    // the light; the tone is clamped to 0..1 before the mix.
    const float tone = std::clamp(0.3f * faceTint + 1.2f * (Grain(p * 0.5f, look.seed + 9) - 0.5f) + 0.45f, 0.0f, 1.0f);
    const Color albedo = Mix(look.dark, look.light, tone);

    const float diffuse = body3d::Diffuse(normal);
    Color c = Scale(albedo, look.ambient + (1 - look.ambient) * diffuse);
    c = body3d::Add(c, look.light, look.specular * body3d::Specular(normal, look.shininess));
    constexpr float kEdgeWidth = 0.9f;  // pixels
    // Within 0.9 pixels of an edge the glint fades linearly to nothing. The 0.3 term lets edges in
    // shadow still catch a little light.
    if (hit.edgeDistance < kEdgeWidth)
        c = body3d::Add(c, look.light, look.edgeGlint * (1 - hit.edgeDistance / kEdgeWidth) * (0.3f + diffuse));
    return body3d::Clamped(c);
}

}  // namespace

Image PaintRockShard(const ShardLook& look, int frameSize, int frames) {
    const ConvexBody body = BreakOff(look);
    const Vec3 axis = body3d::Normalize(look.axis);
    auto turnOf = [&](int f) {
        return body3d::Turn{axis, body3d::kTwoPi * static_cast<float>(f) / static_cast<float>(frames)};
    };
    const std::vector<Vec3> corners = body.Corners();
    float reach = 0;
    for (int f = 0; f < frames; ++f)
        reach = std::max(reach, ReachOnPicture(corners, [&](Vec3 p) { return turnOf(f).Apply(p); }));
    // Example: frameSize 64, margin 1.5 and reach 1.2 give (32 - 1.5) / 1.2 ≈ 25.4 pixels per body
    // unit.
    const float scale = (0.5f * static_cast<float>(frameSize) - look.margin) / reach;
    Image sheet(frameSize, frameSize * frames);
    for (int f = 0; f < frames; ++f) {
        const body3d::Turn turn = turnOf(f);
        // The faces are placed once per frame, not once per pixel.
        const std::vector<ConvexFace> placed = body.Placed([&](Vec3 n) { return turn.Apply(n); }, scale);
        for (int py = 0; py < frameSize; ++py)
            for (int px = 0; px < frameSize; ++px) {
                const ConvexHit hit = CastConvex(placed, body3d::ViewX(px, frameSize), body3d::ViewY(py, frameSize));
                if (!hit.hit) continue;
                // Frame f occupies the rows from f * frameSize downward in the sheet.
                sheet.Set(px, f * frameSize + py,
                          ShadeShard(look, turn, hit, placed[static_cast<size_t>(hit.face)].normal, scale));
            }
        body3d::DarkenOutline(sheet, f, frameSize, frameSize, look.rim, 0.6f);
    }
    return sheet;
}

}  // namespace assetgen
