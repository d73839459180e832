/*
 * Paints the alien's eye one view point at a time, relative to its centre. The constructor grows
 * every vein once, drawing from a Random seeded by the eye's seed, and rasterises the veins into
 * veins_, a square strength map centred on the eye whose rows run downward. At only reads that
 * map, so it is const and every frame is identical for the same seed. At blends the white (Sclera)
 * and the Iris across a one-pixel edge, lights the result as a sphere facing the viewer, then adds
 * highlights and a dark rim. The pupil size is an argument, so it can change every frame without
 * rebuilding anything.
 */
#include "pictures/alien_eye.h"

#include <algorithm>
#include <cmath>

#include "pictures/body3d.h"

namespace assetgen {

namespace {

constexpr int kVeins = 18;
constexpr float kVeinStep = 1.5f;  // pixels per step of a growing vein
// Branches may split once more, but their own branches never do.
constexpr int kBranchDepth = 2;

constexpr Color kWhite{0.96f, 0.94f, 0.9f, 1};
constexpr Color kBloodshot{0.86f, 0.5f, 0.48f, 1};  // the white reddens towards the edge
constexpr Color kVeinRed{0.74f, 0.08f, 0.08f, 1};
constexpr Color kPupil{0.05f, 0.02f, 0.07f, 1};
constexpr Color kIrisInner{1.0f, 0.86f, 0.34f, 1};
constexpr Color kIrisOuter{0.9f, 0.5f, 0.06f, 1};
constexpr Color kLimbus{0.3f, 0.1f, 0.02f, 1};
constexpr Color kEyeRim{0.22f, 0.04f, 0.05f, 1};
constexpr Color kShine{1, 1, 1, 1};

// Also works with edge0 above edge1, which gives a falling curve; the highlight spots in At use it
// that way.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The projection is clamped to the segment, so past either end the distance is to the nearer
// endpoint. A zero-length segment measures to (x0, y0).
float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float len2 = dx * dx + dy * dy;
    const float t = len2 > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    const float ex = x0 + t * dx - px, ey = y0 + t * dy - py;
    return std::sqrt(ex * ex + ey * ey);
}

}  // namespace

// mapSize_ leaves one spare cell past each side, so radius 58 makes a 118-cell square. veins_ is
// sized from mapSize_, which works because the header declares mapSize_ before veins_.
AlienEye::AlienEye(float radius, float irisRadius, uint32_t seed)
    : radius_(radius), irisRadius_(irisRadius), seed_(seed),
      mapSize_(2 * static_cast<int>(std::ceil(radius)) + 2),
      veins_(static_cast<size_t>(mapSize_) * static_cast<size_t>(mapSize_), 0.0f) {
    Random random(seed * 0x9E3779B1u + 5u);
    for (int k = 0; k < kVeins; ++k) {
        // Veins are evenly spaced round the rim with up to 0.15 rad of jitter. Each starts one
        // pixel inside the rim, aimed inward within 0.35 rad.
        const float angle = body3d::kTwoPi * static_cast<float>(k) / kVeins + random.Range(-0.15f, 0.15f);
        const float start = radius_ - 1;
        GrowVein(random, start * std::cos(angle), start * std::sin(angle),
                 angle + body3d::kPi + random.Range(-0.35f, 0.35f), random.Range(0.9f, 1.5f),
                 random.Int(14, 26), 0);
    }
}

// A vein wanders in from the edge of the white towards the iris, thinning as
// it goes and now and then splitting off a thinner branch.
void AlienEye::GrowVein(Random& random, float x, float y, float heading, float thickness, int steps, int depth) {
    for (int s = 0; s < steps; ++s) {
        heading += random.Range(-0.28f, 0.28f);
        const float nx = x + kVeinStep * std::cos(heading), ny = y + kVeinStep * std::sin(heading);
        const float reach = std::sqrt(nx * nx + ny * ny);
        // Ends the whole vein, skipping its remaining steps, once the next point would come within
        // 2 px of the iris or within 0.5 px of the rim.
        if (reach < irisRadius_ + 2 || reach > radius_ - 0.5f) return;
        // Tapers linearly from full thickness towards 30% at the last step.
        const float width = thickness * (1 - 0.7f * static_cast<float>(s) / static_cast<float>(steps));
        PaintVein(x, y, nx, ny, width);
        // Each step has a 9% chance to branch. The branch gets 70% of the width and three fifths
        // of the remaining steps: at s = 10 of 20 it gets 6.
        if (depth < kBranchDepth && random.Uniform() < 0.09f) {
            const float turn = random.Uniform() < 0.5f ? -1.0f : 1.0f;
            GrowVein(random, nx, ny, heading + turn * random.Range(0.5f, 0.9f), width * 0.7f,
                     (steps - s) * 3 / 5, depth + 1);
        }
        x = nx;
        y = ny;
    }
}

// The box is the segment's bounds padded by thickness + 1 and clipped to the map. View y grows
// upward, so the largest y gives the top row.
void AlienEye::PaintVein(float x0, float y0, float x1, float y1, float thickness) {
    const float half = 0.5f * static_cast<float>(mapSize_);
    const float pad = thickness + 1;
    const int mx0 = std::max(0, static_cast<int>(std::floor(std::min(x0, x1) - pad + half)));
    const int mx1 = std::min(mapSize_ - 1, static_cast<int>(std::ceil(std::max(x0, x1) + pad + half)));
    const int my0 = std::max(0, static_cast<int>(std::floor(half - std::max(y0, y1) - pad)));
    const int my1 = std::min(mapSize_ - 1, static_cast<int>(std::ceil(half - std::min(y0, y1) + pad)));
    for (int my = my0; my <= my1; ++my)
        for (int mx = mx0; mx <= mx1; ++mx) {
            const float cx = static_cast<float>(mx) + 0.5f - half, cy = half - (static_cast<float>(my) + 0.5f);
            // Full strength within thickness - 0.5 of the segment, fading to zero at thickness +
            // 0.5: thickness 1 at distance 1.2 gives 0.3.
            const float strength = std::clamp(thickness - SegmentDistance(cx, cy, x0, y0, x1, y1) + 0.5f, 0.0f, 1.0f);
            float& cell = veins_[static_cast<size_t>(my) * static_cast<size_t>(mapSize_) + static_cast<size_t>(mx)];
            // Taking the max rather than the sum keeps overlapping segments and branch joints at
            // or below 1.
            cell = std::max(cell, strength);
        }
}

float AlienEye::Vein(float x, float y) const {
    const float half = 0.5f * static_cast<float>(mapSize_);
    const int mx = static_cast<int>(std::floor(x + half)), my = static_cast<int>(std::floor(half - y));
    if (mx < 0 || my < 0 || mx >= mapSize_ || my >= mapSize_) return 0;
    return veins_[static_cast<size_t>(my) * static_cast<size_t>(mapSize_) + static_cast<size_t>(mx)];
}

Color AlienEye::Sclera(float x, float y) const {
    const float share = std::sqrt(x * x + y * y) / radius_;
    const float blotch = ValueNoise(x * 0.08f, y * 0.08f, 0.5f, seed_ + 3);
    Color c = Mix(kWhite, Color{0.95f, 0.88f, 0.72f, 1}, 0.35f * blotch);
    // Reddening starts at 55% of the radius and reaches its full 0.55 mix at the rim.
    c = Mix(c, kBloodshot, 0.55f * SmoothStep(0.55f, 1.0f, share));
    return Mix(c, kVeinRed, 0.9f * Vein(x, y));
}

Color AlienEye::Iris(float x, float y, float pupilRadius) const {
    const float r = std::sqrt(x * x + y * y), angle = std::atan2(y, x);
    // 0 at the pupil's edge and 1 at the iris's; pupilRadius must stay below irisRadius_.
    const float t = std::clamp((r - pupilRadius) / (irisRadius_ - pupilRadius), 0.0f, 1.0f);
    // Fibres running out from the pupil: noise on a circle, so it closes up.
    const float ca = std::cos(angle), sa = std::sin(angle);
    // Sampling at the cosine and sine of the angle makes the pattern wrap round without a seam.
    // Using t as the third coordinate varies the fibres along the radius, and dividing by 1.5
    // keeps the sum in [0, 1).
    const float fibres = (ValueNoise(ca * 9, sa * 9, t * 2.5f, seed_ + 1) +
                          0.5f * ValueNoise(ca * 23, sa * 23, t * 5, seed_ + 2)) / 1.5f;
    Color c = Mix(kIrisInner, kIrisOuter, SmoothStep(0.1f, 0.7f, t));
    c = Scale(c, 0.65f + 0.7f * fibres);
    c = Mix(c, kLimbus, SmoothStep(0.78f, 1.0f, t));
    c = Mix(c, kLimbus, 0.6f * (1 - SmoothStep(0.0f, 0.12f, t)));  // dark lip round the pupil
    // A point exactly at pupilRadius is half pupil, which gives a one-pixel soft edge.
    return Mix(c, kPupil, std::clamp(pupilRadius - r + 0.5f, 0.0f, 1.0f));
}

Color AlienEye::At(float x, float y, float pupilRadius) const {
    // share is capped at 1 so the square root stays real on the outermost pixels.
    const float r = std::sqrt(x * x + y * y), share = std::min(1.0f, r / radius_);
    const body3d::Vec3 normal{x / radius_, y / radius_, std::sqrt(1 - share * share)};
    const float inIris = std::clamp(irisRadius_ - r + 0.5f, 0.0f, 1.0f);
    Color c = Mix(Sclera(x, y), Iris(x, y, pupilRadius), inIris);

    c = Scale(c, 0.3f + 0.72f * body3d::Diffuse(normal));
    c = body3d::Add(c, kShine, 0.4f * body3d::Specular(normal, 60));
    // The wet shine of the cornea over the iris: a bright window of light
    // at the upper left and a small echo at the lower right.
    auto spot = [&](float sx, float sy, float size) {
        const float d = std::hypot(x - sx * radius_, y - sy * radius_);
        // Centre and size are fractions of the radius. With radius 58, the main spot is full
        // within 3.19 px of (-12.18, 11.6) and gone at 5.8 px.
        return SmoothStep(size * radius_, 0.55f * size * radius_, d);
    };
    c = Mix(c, kShine, 0.95f * spot(-0.21f, 0.2f, 0.1f));
    c = Mix(c, kShine, 0.7f * spot(0.16f, -0.17f, 0.04f));
    constexpr float kRimWidth = 2.2f;  // pixels
    // With radius 58, r = 57 gives (57 - 55.8) / 2.2 ≈ 0.55 of the rim colour.
    c = Mix(c, kEyeRim, std::clamp((r - (radius_ - kRimWidth)) / kRimWidth, 0.0f, 1.0f));
    return body3d::Clamped(c);
}

}  // namespace assetgen
