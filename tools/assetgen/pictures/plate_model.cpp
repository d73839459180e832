/*
 * Renders wreck plates as clouds of surface points. TornOutline jags chosen edges of a polygon;
 * SamplePlate turns each plate into samples for its outer skin, inner skin and side walls, each
 * with a normal and a finish. RenderPlates turns all samples by one rotation, keeps the nearest
 * per sub-pixel in a depth buffer, shades it with the fixed screen light and averages 4 x 4
 * sub-pixels per pixel. AxisRotation and Compose build that rotation; a Rotation is three rows
 * applied as dot products.
 */
#include "pictures/plate_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "noise.h"

namespace assetgen {

// Corners form a closed polygon; straight[i] marks the edge from corner i to the next, and the
// same seed always gives the same tear.
std::vector<Point2> TornOutline(const std::vector<Point2>& corners, const std::vector<bool>& straight,
                                float ragged, uint32_t seed) {
    Random random(seed);
    std::vector<Point2> out;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point2 a = corners[i], b = corners[(i + 1) % corners.size()];
        out.push_back(a);
        if (straight[i]) continue;
        const float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
        const float nx = -dy / len, ny = dx / len;
        // Teeth about every 2.8 units, at least two: an edge of length 14 gets 5, adding points
        // near t = 0.2, 0.4, 0.6 and 0.8.
        const int teeth = std::max(2, static_cast<int>(len / 2.8f));
        for (int k = 1; k < teeth; ++k) {
            const float t = (k + random.Range(-0.3f, 0.3f)) / teeth;
            // Alternate in and out so the tear reads as jagged, not wavy.
            const float off = ragged * (k % 2 ? random.Range(0.2f, 1.0f) : random.Range(-0.8f, 0.1f));
            out.push_back({a.x + dx * t + nx * off, a.y + dy * t + ny * off});
        }
    }
    return out;
}

// Axis-angle rotation matrix about the normalised axis, stored as rows.
Rotation AxisRotation(Vec3 axis, float radians) {
    const Vec3 a = Normalize(axis);
    const float c = std::cos(radians), s = std::sin(radians), k = 1 - c;
    return {{{c + a.x * a.x * k, a.x * a.y * k - a.z * s, a.x * a.z * k + a.y * s},
             {a.y * a.x * k + a.z * s, c + a.y * a.y * k, a.y * a.z * k - a.x * s},
             {a.z * a.x * k - a.y * s, a.z * a.y * k + a.x * s, c + a.z * a.z * k}}};
}

namespace {

Vec3 Apply(const Rotation& r, Vec3 v) { return {Dot(r[0], v), Dot(r[1], v), Dot(r[2], v)}; }

}  // namespace

// Returns then times first, so applying the result equals applying first and then then.
Rotation Compose(const Rotation& first, const Rotation& then) {
    Rotation out;
    for (int i = 0; i < 3; ++i) {
        const Vec3 row = then[static_cast<size_t>(i)];
        out[static_cast<size_t>(i)] = {row.x * first[0].x + row.y * first[1].x + row.z * first[2].x,
                                       row.x * first[0].y + row.y * first[1].y + row.z * first[2].y,
                                       row.x * first[0].z + row.y * first[1].z + row.z * first[2].z};
    }
    return out;
}

namespace {

constexpr float kStep = 0.15f;      // sample spacing on a plate, below the sub-pixel size
constexpr float kLayerStep = 0.3f;  // spacing of the side-wall layers
constexpr float kBevel = 0.7f;      // width of the rounded rim along the outline
constexpr int kSub = 4;             // sub-pixels per pixel and axis

struct Splat {
    Vec3 position;
    Vec3 normal;
    Finish finish;
};

// Burn darkens the paint by up to 75%, dulls the highlight and removes the mirrored sky in
// proportion.
Finish Scorched(Finish f, float burn) {
    f.base = Scale(f.base, 1 - 0.75f * burn);
    f.specular *= 1 - 0.8f * burn;
    f.reflection *= 1 - burn;
    return f;
}

// The glow of metal torn hot by the blast.
const Finish kHotEdge{{1.0f, 0.45f, 0.10f, 1}, 1.0f, 0.0f, 0.0f, 1, 0.0f};

struct PlateFrame {
    Vec3 w;         // the plate's normal
    float centreU;  // where the curl is flat
};

// Finish of the outer skin at (u, v): paint, trim, brushing, seam and burns.
Finish SkinAt(const Plate& plate, Point2 p, float depth, float burn) {
    Finish f = plate.look.outside;
    // The first outline edge carries a trim stripe of the look's stripe width.
    if (SegmentDistance(p, plate.outline[0], plate.outline[1]) < plate.look.stripeWidth) f.base = plate.look.stripe;
    // Noise far finer along v than u streaks the metal like brushing.
    f.base = Scale(f.base, 0.92f + 0.16f * ValueNoise(p.x * 0.15f, p.y * 1.7f, 3.0f, plate.look.seed));
    if (plate.seam.size() == 2 && SegmentDistance(p, plate.seam[0], plate.seam[1]) < 0.45f)
        f.base = Scale(f.base, 0.45f);
    // Metal within 0.9 of the edge and burnt beyond 0.5 glows as a hot edge instead of paint.
    if (depth < 0.9f && burn > 0.5f) return kHotEdge;
    return Scorched(f, burn);
}

void SamplePlate(const Plate& plate, std::vector<Splat>& out) {
    float minU = 1e9f, maxU = -1e9f, minV = 1e9f, maxV = -1e9f;
    for (const Point2& p : plate.outline) {
        minU = std::min(minU, p.x); maxU = std::max(maxU, p.x);
        minV = std::min(minV, p.y); maxV = std::max(maxV, p.y);
    }
    const PlateFrame frame{Normalize(Cross(plate.axisU, plate.axisV)), (minU + maxU) / 2};
    const float half = plate.thickness / 2;
    for (float v = minV; v <= maxV; v += kStep)
        for (float u = minU; u <= maxU; u += kStep) {
            // Only points with negative distance, inside the outline, are sampled; -d is the depth
            // in from the edge.
            const float d = PolygonDistance({u, v}, plate.outline);
            if (d >= 0) continue;
            // Forward differences of the distance give the outward direction within the plate's
            // plane.
            const float gu = PolygonDistance({u + 0.05f, v}, plate.outline) - d;
            const float gv = PolygonDistance({u, v + 0.05f}, plate.outline) - d;
            const Vec3 outward = Normalize(plate.axisU * gu + plate.axisV * gv);
            const float rim = std::clamp(1 + d / kBevel, 0.0f, 1.0f);  // 1 on the outline
            // Burn marks creep in from the torn edges.
            const float noise = Fbm(u * 0.22f, v * 0.22f, 0.5f, plate.look.seed, 4);
            // Noise 0.7 at depth 2 gives 0.28 * 2.4 - 0.2 = 0.47; the cap of 0.9 leaves some paint
            // even where fully burnt.
            const float burn = std::clamp((noise - 0.42f) * 2.4f - (-d) * 0.10f, 0.0f, 0.9f);
            // The skin curls: offset along the normal and tilt the normal to match.
            const float du = u - frame.centreU;
            // The skin curls as a parabola bend * du² from the plate's middle, and the normal
            // tilts by its slope 2 * bend * du.
            const Vec3 normal = Normalize(frame.w - plate.axisU * (2 * plate.bend * du));
            const Vec3 at = plate.origin + plate.axisU * u + plate.axisV * v + frame.w * (plate.bend * du * du);
            const Finish skin = SkinAt(plate, {u, v}, -d, burn);
            // Near the outline the outer skin's normal leans outwards up to 60%, rounding the rim.
            out.push_back({at + normal * half, Normalize(normal * (1 - 0.6f * rim) + outward * (0.6f * rim)), skin});
            out.push_back({at - normal * half, Normalize(normal * -(1 - 0.6f * rim) + outward * (0.6f * rim)),
                           Scorched(plate.look.inside, burn * 0.5f)});
            // Side walls only within 0.35 of the outline, where rim reaches 0.5.
            if (rim < 0.5f) continue;
            const Finish wall = burn > 0.5f ? kHotEdge : Scorched(plate.look.outside, 0.5f);
            // Wall samples are stacked every 0.3 through the thickness, facing outwards.
            for (float layer = -half + kLayerStep; layer < half; layer += kLayerStep)
                out.push_back({at + normal * layer, outward, wall});
        }
}

}  // namespace

Image RenderPlates(const std::vector<Plate>& plates, const Rotation& turn, int size) {
    std::vector<Splat> splats;
    for (const Plate& plate : plates) SamplePlate(plate, splats);
    const int subSize = size * kSub;
    // Depth starts at the lowest float so the first splat on a sub-pixel always lands.
    std::vector<float> depth(static_cast<size_t>(subSize) * subSize, -std::numeric_limits<float>::max());
    std::vector<Color> colour(depth.size(), Color{0, 0, 0, 0});
    for (const Splat& s : splats) {
        const Vec3 p = Apply(turn, s.position);
        Vec3 n = Apply(turn, s.normal);
        if (n.z < -0.25f) continue;  // a face turned away is hidden behind its plate
        // Plate space is in pixels, with its origin at the frame's centre.
        const int sx = static_cast<int>(std::floor((p.x + size / 2.0f) * kSub));
        const int sy = static_cast<int>(std::floor((p.y + size / 2.0f) * kSub));
        if (sx < 0 || sy < 0 || sx >= subSize || sy >= subSize) continue;
        const size_t i = static_cast<size_t>(sy) * subSize + sx;
        // Larger z is nearer the viewer, so a splat only replaces one behind it.
        if (p.z <= depth[i]) continue;
        depth[i] = p.z;
        // Normals tilted slightly away, down to -0.25, are flattened to edge-on before shading.
        n.z = std::max(n.z, 0.0f);
        colour[i] = ShadeFinish(s.finish, Normalize(n));
    }
    Image frame(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            Color sum{0, 0, 0, 0};
            int covered = 0;
            for (int j = 0; j < kSub; ++j)
                for (int i = 0; i < kSub; ++i) {
                    const Color& c = colour[static_cast<size_t>(y * kSub + j) * subSize + x * kSub + i];
                    if (c.a == 0) continue;
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0};
                    ++covered;
                }
            // A pixel is painted only when at least 8 of its 16 sub-pixels are covered, averaging
            // just those so edges keep full colour.
            if (covered * 2 >= kSub * kSub) frame.Set(x, y, {sum.r / covered, sum.g / covered, sum.b / covered, 1});
        }
    return frame;
}

}  // namespace assetgen
