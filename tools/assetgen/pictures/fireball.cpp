#include "pictures/fireball.h"

#include <algorithm>
#include <cmath>

#include "noise.h"
#include "pictures/glow_field.h"

namespace assetgen {
namespace {

constexpr float kTau = 6.2831853f;
constexpr float kBorder = 10.0f;  // the cloud thins out this far from the frame's edge

float SmoothStep(float a, float b, float x) { return Smooth(std::clamp((x - a) / (b - a), 0.0f, 1.0f)); }

// Fast at first, then slowing: blasts punch out and then billow.
float Growth(float t) { return 0.12f + 0.88f * (1 - std::exp(-5 * t)) / (1 - std::exp(-5.0f)); }

struct CloudPoint {
    float density;  // > 0 inside the cloud, higher towards its heart
    float age;      // animation share since the densest lobe here ignited
};

// Lobes merge softly: the densest one leads, and the age of the fire is
// blended between neighbours so a late burst does not show a seam.
CloudPoint Cloud(float x, float y, const BlastStyle& s, float t) {
    constexpr float kSharpness = 6.0f;
    float best = -1, weights = 0, ages = 0;
    uint32_t lobeSeed = s.seed;
    for (const Lobe& lobe : s.lobes) {
        ++lobeSeed;
        const float age = (t - lobe.delay) / (1 - lobe.delay);
        if (age < 0) continue;
        const float grow = Growth(age);
        const float radius = s.radius * lobe.size * grow;
        const float px = x - lobe.dx * (0.4f + 0.6f * grow), py = y - lobe.dy * (0.4f + 0.6f * grow);
        const float u = std::hypot(px, py) / radius;
        if (1 - u + s.turbulence <= std::max(best, 0.0f) - 0.5f) continue;  // too far to matter
        const float billow = Fbm(px / radius * s.noiseScale + 7.3f, py / radius * s.noiseScale, 0.8f + age * 1.3f,
                                 lobeSeed, 4);
        const float d = 1 - u + (billow - 0.5f) * 2 * s.turbulence;
        best = std::max(best, d);
        const float w = std::exp(kSharpness * std::min(d, 1.5f));
        weights += w;
        ages += w * age;
    }
    return {best, weights > 0 ? ages / weights : 0};
}

const ColorRamp kFire{{0.45f, 0.06f, 0.02f, 1}, {0.85f, 0.20f, 0.03f, 1}, {1.0f, 0.50f, 0.08f, 1},
                      {1.0f, 0.82f, 0.32f, 1}, {1.0f, 0.98f, 0.88f, 1}};
const Color kSmoke{0.27f, 0.23f, 0.21f, 1};
constexpr float kEmbers = 0.3f;  // below this heat the fire glows out into smoke

float Heat(const CloudPoint& c, float billow, const BlastStyle& s) {
    const float fire = std::pow(std::clamp(1 - c.age / s.coolBy, 0.0f, 1.0f), 0.6f);
    // The heart of the cloud burns longest; the rim is first to turn to smoke.
    return fire * (0.25f + 1.0f * std::clamp(c.density / 0.8f, 0.0f, 1.0f) + s.heatBias) + (billow - 0.5f) * 0.6f;
}

// Smoke is lit from the upper left, brighter where the cloud thins towards
// the light, and darkens as it cools; tufts and hollows keep it soft.
Color SmokeColor(float density, float towardLight, float billow, float t) {
    const float lit = std::clamp(0.75f + (density - towardLight) * 2.2f, 0.5f, 1.25f);
    return Scale(kSmoke, lit * (0.7f + 0.6f * billow) * (1 - 0.4f * t));
}

void PaintSparks(Image& sheet, int top, int size, float cx, float cy, const BlastStyle& s, float t) {
    for (const Spark& spark : s.sparks) {
        if (t >= spark.life) continue;
        const float k = t / spark.life;
        const float dist = s.radius * spark.speed * (0.15f + 1.1f * (1 - (1 - k) * (1 - k)));
        const float dx = std::cos(spark.angle), dy = std::sin(spark.angle);
        const Color head = Mix({1, 1, 0.85f, 1}, {1.0f, 0.55f, 0.1f, 1}, k);
        for (int i = 0; i < 4; ++i) {
            const int x = static_cast<int>(std::floor(cx + dx * (dist - i)));
            const int y = static_cast<int>(std::floor(cy + dy * (dist - i)));
            if (x < 1 || y < 1 || x >= size - 1 || y >= size - 1) continue;
            sheet.Set(x, top + y, Mix(head, {0.7f, 0.15f, 0.02f, 1}, i / 4.0f));
        }
    }
}

}  // namespace

std::vector<Spark> ScatterSparks(int count, uint32_t seed) {
    Random random(seed);
    std::vector<Spark> sparks;
    for (int i = 0; i < count; ++i)
        sparks.push_back({random.Range(0, kTau), random.Range(0.7f, 1.25f), random.Range(0.35f, 0.7f)});
    return sparks;
}

void PaintBlast(Image& sheet, int top, int size, float cx, float cy, const BlastStyle& style, float t) {
    // Late on, the smoke breaks up: only its thicker tufts stay drawn.
    const float erode = 0.2f + 0.46f * SmoothStep(style.erodeFrom, 1.0f, t);
    // The cloud on a grid of every second pixel, smooth enough to be
    // interpolated; the smoke's lighting then looks a few pixels towards the
    // light without working the cloud out again.
    constexpr int kGrid = 2;
    const int cells = size / kGrid + 2;
    std::vector<CloudPoint> grid(static_cast<size_t>(cells) * cells);
    for (int j = 0; j < cells; ++j)
        for (int i = 0; i < cells; ++i)
            grid[static_cast<size_t>(j) * cells + i] = Cloud(i * kGrid + 0.5f - cx, j * kGrid + 0.5f - cy, style, t);
    std::vector<CloudPoint> cloud(static_cast<size_t>(size) * size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int i = x / kGrid, j = y / kGrid;
            const float fx = static_cast<float>(x % kGrid) / kGrid, fy = static_cast<float>(y % kGrid) / kGrid;
            auto at = [&](int a, int b) { return grid[static_cast<size_t>(b) * cells + a]; };
            auto lerp = [](const CloudPoint& a, const CloudPoint& b, float k) {
                return CloudPoint{a.density + (b.density - a.density) * k, a.age + (b.age - a.age) * k};
            };
            CloudPoint c = lerp(lerp(at(i, j), at(i + 1, j), fx), lerp(at(i, j + 1), at(i + 1, j + 1), fx), fy);
            const float edge = std::min(std::min(x + 0.5f, size - x - 0.5f), std::min(y + 0.5f, size - y - 0.5f));
            c.density -= 0.4f * (1 - std::clamp(edge / kBorder, 0.0f, 1.0f));
            cloud[static_cast<size_t>(y) * size + x] = c;
        }
    constexpr int kLightStep = 2;  // pixels up and left
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const CloudPoint& c = cloud[static_cast<size_t>(y) * size + x];
            if (c.density <= 0) continue;
            const float px = x + 0.5f - cx, py = y + 0.5f - cy;
            const float tufts = Fbm(px * 0.07f, py * 0.07f, t * 2.5f, style.seed + 77, 4);
            if (tufts + 0.12f * std::min(c.density, 1.0f) < erode) continue;
            const float heat = Heat(c, tufts, style);
            Color col = kFire.At((heat - kEmbers) / (1 - kEmbers));
            if (heat < kEmbers) {
                const int lx = std::max(0, x - kLightStep), ly = std::max(0, y - kLightStep);
                const float toward = cloud[static_cast<size_t>(ly) * size + lx].density;
                col = Mix(SmokeColor(c.density, toward, tufts, t), kFire.At(0), std::max(0.0f, heat) / kEmbers);
            }
            sheet.Set(x, top + y, {col.r, col.g, col.b, 1});
        }
    PaintSparks(sheet, top, size, cx, cy, style, t);
}

void PaintShockRing(Image& sheet, int top, int size, float cx, float cy, float r, float fade, uint32_t seed) {
    const float width = 1.6f + 2.0f * fade;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float px = x + 0.5f - cx, py = y + 0.5f - cy;
            const float off = (std::hypot(px, py) - r) / width;
            const float band = std::exp(-off * off);
            if (band < 0.45f) continue;
            const float angle = std::atan2(py, px);
            const float gaps = ValueNoise(std::cos(angle) * 6 + 10, std::sin(angle) * 6 + 10, r * 0.05f, seed);
            if (gaps < fade * 0.85f) continue;
            const Color hot = Mix({0.85f, 0.92f, 1.0f, 1}, {1.0f, 0.62f, 0.18f, 1}, fade);
            const Color c = Mix(Scale(hot, 0.55f), hot, (band - 0.45f) / 0.55f);
            sheet.Set(x, top + y, {c.r, c.g, c.b, 1});
        }
}

}  // namespace assetgen
